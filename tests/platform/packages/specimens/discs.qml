// A disc as an Image of the disc picture draws it and as the kit's Disc does, and a lamp's glow as
// Rectangles draw it and as Grounds do, one at a time, for the test that they match at every step of their fades.
import QtQuick
import Kit

Group {
    id: root

    // The kit's Disc, or the Grounds of the glow.
    property bool ground: false
    // A lamp's two rings about a point rather than a disc.
    property bool glow: false
    property real shift: 0
    property real size: 88
    property color fill: Theme.accent
    // How much the glow shines, from 0; it fades to a new value as a lamp's does.
    property real lit: 0
    property real _lit: lit

    width: Theme.stageWidth
    height: Theme.stageHeight

    Behavior on _lit {
        NumberAnimation {
            duration: Theme.quick
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.card
    }

    Item {
        x: 40 + root.shift
        y: 40 + root.shift
        width: root.size
        height: root.size
        visible: !root.glow

        // A disc as its picture was shown.
        Image {
            property color _fill: root.fill

            anchors.fill: parent
            visible: !root.ground
            // Kept by no cache that would outlive the test's application.
            cache: false
            source: `image://disc/${String(_fill).slice(1)}`
            sourceSize.width: Math.ceil(width)
            sourceSize.height: Math.ceil(height)

            Behavior on _fill {
                ColorAnimation {
                    duration: Theme.quick
                }
            }
        }

        Disc {
            visible: root.ground
            base: root.fill
        }
    }

    Item {
        id: centre

        x: 375 + root.shift
        y: 500 + root.shift
        visible: root.glow

        Repeater {
            model: [0.22, 0.44]

            Rectangle {
                required property real modelData

                anchors.centerIn: centre
                visible: !root.ground
                width: root.size * (1 + modelData * Math.min(root._lit, 1.2))
                height: width
                radius: width / 2
                color: Qt.alpha(root.fill, 0.08 * root._lit)
            }
        }

        Repeater {
            model: [0.22, 0.44]

            Ground {
                required property real modelData

                anchors.centerIn: centre
                visible: root.ground
                width: root.size * (1 + modelData * Math.min(root._lit, 1.2))
                height: width
                radius: width / 2
                color: Qt.alpha(root.fill, 0.08 * root._lit)
            }
        }
    }
}
