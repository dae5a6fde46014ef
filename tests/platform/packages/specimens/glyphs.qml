// A row of icons as the kit's Icon draws them and as a Text of the icon font does, one at a time, for the test
// that they match.
import QtQuick
import Kit

Group {
    id: root

    property bool kit: false
    property var names: ["lightbulb", "add", "wifi", "arrow_back_ios", "power_settings_new", "check_circle"]
    property int size: Theme.iconSize
    property real shift: 0
    property real shiftY: shift
    property real zoom: 1
    property color tint: Theme.accent
    property real fade: 1
    property int align: Text.AlignHCenter
    property real widen: 0

    width: Theme.stageWidth
    height: Theme.stageHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Flow {
        x: 20 + root.shift
        y: 40 + root.shiftY
        width: (Theme.stageWidth - 40) / root.zoom
        scale: root.zoom
        transformOrigin: Item.TopLeft
        spacing: 7.25
        opacity: root.fade

        Repeater {
            model: root.names

            Item {
                id: cell

                required property string modelData

                width: root.size + root.widen
                height: root.size

                Icon {
                    visible: root.kit
                    width: parent.width
                    icon: cell.modelData
                    size: root.size
                    color: root.tint
                    horizontalAlignment: root.align
                }

                // The kit's Icon as it was: a Text of the icon font.
                Text {
                    visible: !root.kit
                    width: parent.width
                    height: root.size
                    text: cell.modelData
                    textFormat: Text.PlainText
                    color: root.tint
                    font.family: Theme.iconFont
                    font.pixelSize: root.size
                    font.hintingPreference: Font.PreferNoHinting
                    horizontalAlignment: root.align
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
