// The room strip over the rows of the selected room. By itself it is the body of a device picker.
import QtQuick
import Kit

Widget {
    id: root

    // Where the strip begins, and the room that is kept free between it and the rows.
    property real stripY: 8
    property real bannerHeight: 0
    property bool stripShown: true
    // Whether an empty room offers to add a device, and what else it offers.
    property bool adds: false
    property alias offers: more.data
    // Said where a picker finds devices in the room but none that it can offer.
    property string noRowsText: ""
    readonly property string page: c1.page
    readonly property real bodyY: stripY + (stripShown ? strip.height + Theme.gap : 0)
    readonly property real _promptY: bodyY + bannerHeight + Math.max(0, (height - bodyY - 640) / 3)

    component Prompt: Block {
        x: Theme.margin
        width: Theme.contentWidth
    }

    width: Theme.stageWidth
    height: Theme.stageHeight

    Controller { id: c1; name: "c1"; pages: ["normal", "addDevice", "addRoom", "noRoom"] }

    List {
        id: strip

        name: "list_house"
        y: root.stripY
        width: root.width
        height: Theme.tileHeight
        visible: root.stripShown
        horizontal: true
        row: "ui://common/Item_房间列表"
        spacing: Theme.smallGap
        startPadding: Theme.margin
        endPadding: Theme.margin
    }

    CardList {
        id: rows

        name: "list_device"
        y: root.bodyY + root.bannerHeight
        visible: c1.page === "normal"
        row: "ui://index/Item_设备列表"
        startPadding: 0
    }

    Prompt {
        id: noDevices

        property string title: "这个房间还没有设备"

        name: "com_add_device"
        y: root._promptY
        visible: c1.page === "addDevice"

        EmptyState { topPadding: Theme.gap; icon: "devices_other"; text: noDevices.title; textName: "title" }
        PrimaryButton { name: "n222"; width: Theme.narrowButtonWidth; visible: root.adds; icon: "add"; title: "添加设备" }
    }

    Prompt {
        y: root._promptY
        visible: c1.page === "normal" && rows.count === 0 && root.noRowsText !== ""

        EmptyState { topPadding: Theme.gap; icon: "devices_other"; text: root.noRowsText }
    }

    Item {
        id: more

        y: noDevices.y + noDevices.height + Theme.smallGap
        width: root.width
        visible: noDevices.visible
    }

    Stack {
        y: root._promptY
        visible: c1.page === "addRoom"

        EmptyState { topPadding: Theme.gap; icon: "meeting_room"; text: "还没有房间"; hint: "先添加房间，再把设备放进去" }
        PrimaryButton { name: "com_add_room"; width: Theme.narrowButtonWidth; icon: "add"; title: "添加房间" }
    }

    Prompt {
        name: "n228"
        y: root._promptY
        visible: c1.page === "noRoom"

        EmptyState { topPadding: Theme.gap; icon: "devices_other"; text: "没有可以选择的设备" }
        SecondaryButton { name: "confirmButton"; width: Theme.narrowButtonWidth; title: "返回" }
    }
}
