// A dated row on a line that runs down the list: the day where it changes, the time, a dot in the kind's
// colour, and a card with the title and the text, which grows with the text. In edit mode a check takes the
// place of the line. The code sets the row's height from `cardBottom`, and the day column's width.
import QtQuick
import Kit

Widget {
    id: root

    property real dayWidth: 98
    readonly property real lineX: Theme.margin + dayWidth + 26  // the dot stands clear of the widest day
    readonly property real cardBottom: card.y + card.height

    component Line: Box {
        x: root.lineX - 1
        width: 2
        color: Theme.trackStrong
    }
    component Point: Box {
        x: root.lineX - 4
        width: 8
        height: 8
        radius: 4
        color: Theme.trackStrong
    }

    Accessible.role: Accessible.Button
    Accessible.name: titleText.text
    width: Theme.stageWidth
    height: 176

    Controller { id: c1; name: "c1"; pages: ["red", "yellow", "green", "blue", "purple"] }

    Label { name: "dateText"; x: Theme.margin; y: 28; width: root.dayWidth; font.bold: true; text: "01-01"; fontSizeMode: Text.HorizontalFit; minimumPixelSize: Theme.captionSize }
    Caption { name: "timeText"; x: Theme.margin; y: 68; width: root.dayWidth; text: "00:00" }

    Line { name: "lineTopLong"; y: 0; height: 40 }
    Line { name: "lineTopShort"; y: 20; height: 20 }
    Point { name: "pointTopUp"; y: 14 }
    Point { name: "pointTopDown"; y: 32; visible: false }
    Group {
        name: "circleLayout"
        x: root.lineX - 14
        y: 40
        width: 28
        height: 28

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.wash(dot.color)
        }
        Rectangle {
            id: dot

            anchors.centerIn: parent
            width: 14
            height: 14
            radius: 7
            color: [Theme.fault, Theme.light, Theme.good, Theme.accent, Theme.openings][c1.index] ?? Theme.openings
        }
    }
    Point { name: "pointBottomUp"; y: 76; visible: false }
    Line { name: "lineBottomLong"; y: 68; height: root.height - y }
    Line { name: "lineBottomShort"; y: 68; height: root.cardBottom - 88 }
    Point { name: "pointBottomDown"; y: root.cardBottom - 16 }
    Group { name: "heightView"; y: root.cardBottom; width: 1; height: 20 }

    Check {
        name: "selectBtn"
        x: Theme.margin + 20
        y: 56
        checkable: false
        touchable: false  // The row takes the tap.
        Accessible.name: "选择 " + titleText.text
    }

    Box {
        name: "selectbackground"
        x: card.x - 4
        y: card.y - 4
        width: card.width + 8
        height: card.height + 8
        radius: Theme.radius + 4
        color: Theme.wash(Theme.accent)
        border.color: Theme.accent
        border.width: 2
    }

    GroundBox {
        id: card

        name: "card"
        x: root.lineX + 36
        y: 8
        width: root.width - x - Theme.margin
        height: Math.max(152, contentText.y + contentText.height + 28)
        radius: Theme.radius
        color: root.pressed ? Theme.press(Theme.card, true) : Theme.card

        Title {
            id: titleText

            name: "titleText"
            x: Theme.margin
            y: 24
            width: parent.width - 2 * x - 24 - (tag.visible ? tag.width + Theme.smallGap : 0)
            elide: Text.ElideRight
        }
        Badge {
            id: tag

            name: "tagText"
            elide: Text.ElideNone
            width: implicitWidth + 24
            x: parent.width - width - Theme.margin
            y: 26
            visible: text !== ""
            tint: dot.color
            pale: true
        }
        Badge { name: "notReadView"; elide: Text.ElideNone; width: 18; height: 18; x: parent.width - 40; y: 34; Accessible.name: "未读" }
        Note {
            id: contentText

            name: "contentText"
            x: Theme.margin
            y: 72
            width: parent.width - 2 * x
            maximumLineCount: 4
            elide: Text.ElideRight
        }
    }
}
