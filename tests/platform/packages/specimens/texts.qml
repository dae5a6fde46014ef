// Lines of words at the kit's sizes, in both weights, on whole pixels and off them, for the test that they
// draw the same after the font engines are made again.
import QtQuick
import Kit

Group {
    id: root

    property string words: "客厅的灯 Living 21:45 ℃"

    width: Theme.stageWidth
    height: Theme.stageHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Column {
        x: 20.25
        y: 30.5
        spacing: 6.75

        Repeater {
            model: [Theme.captionSize, Theme.bodySize, Theme.titleSize, Theme.figureSize, 80, Theme.heroSize]

            Label {
                required property int modelData
                required property int index

                x: index * 0.25
                text: root.words
                font.pixelSize: modelData
                font.bold: index % 2 === 1
            }
        }
    }
}
