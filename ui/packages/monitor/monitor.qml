// The temperature and humidity record: a room's curves over the days.
import QtQuick
import Kit

Page {
    id: root

    // Warmth in the colour of heat, humidity in that of water.
    readonly property color warm: Theme.heat
    readonly property color damp: Theme.cool

    title: "温湿度记录"

    List {
        id: rooms

        name: "roomList"
        width: root.width
        height: Theme.touch
        horizontal: true
        stretch: false
        selection: "single"
        spacing: Theme.smallGap
        startPadding: Theme.margin
        endPadding: Theme.margin
        delegate: Chip {}
    }

    Box {
        x: Theme.margin
        y: rooms.height + Theme.smallGap
        width: Theme.contentWidth
        height: dates.y - y - 8
        radius: Theme.radius
        color: Theme.card

        Chart { id: chart; name: "diagram"; anchors.fill: parent; warm: root.warm; damp: root.damp }

        EmptyState {
            anchors.verticalCenter: parent.verticalCenter
            topPadding: 0
            visible: !chart.visible
            icon: readings.visible ? "show_chart" : "sensors_off"
            text: readings.visible ? "还没有这一天的记录" : "这里还没有测量温湿度的设备"

            PrimaryButton { name: "addCenterBoxButton"; title: "添加主控"; icon: "add"; small: true }
            PrimaryButton { name: "addTerminalButton"; title: "添加单元"; icon: "add"; small: true }
        }
    }

    List {
        id: dates

        name: "dateList"
        y: readings.y - height - 8
        width: root.width
        height: 104
        horizontal: true
        snap: true
    }

    Group {
        id: readings

        name: "bottom"
        x: Theme.margin
        y: root.bodyHeight - Theme.margin - height
        width: Theme.contentWidth
        height: temperature.height

        ReadingButton { id: temperature; name: "temperatureButton"; title: "温度"; unit: "℃"; tint: root.warm }
        ReadingButton { name: "humidityButton"; x: parent.width - width; title: "湿度"; unit: "%"; tint: root.damp }

        Box {
            name: "typeButtonFrame"
            width: temperature.width
            height: temperature.height
            radius: Theme.radius
            color: Theme.clear
            border.width: 3
            border.color: Theme.accent
        }
    }
}
