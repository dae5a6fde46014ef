// A notice of the phone itself, as its system shows one at the top of the screen over whatever app is open:
// the app that sends it, the time, a heading and the words. It slides down, and goes by itself or at a tap;
// the rest of the screen stays as it was.
import QtQuick
import Kit

Widget {
    id: root

    property real shown: 0

    width: Theme.stageWidth
    height: Theme.stageHeight + Theme.statusBar

    Widget {
        id: card

        name: "content"
        x: Theme.smallGap
        y: Theme.statusBar + 8 - (1 - root.shown) * (height + Theme.statusBar + Theme.gap)
        width: root.width - 2 * x
        height: words.y + words.height + 28

        Accessible.role: Accessible.Button
        Accessible.name: source.text + " " + heading.text + " " + words.text

        Controller { id: c1; name: "c1"; pages: ["message", "browser", "download"] }

        Surface {
            base: Theme.card
            pressed: card.pressed
            radius: Theme.sheetRadius
            lineColor: Theme.trackStrong
        }

        Icon {
            id: glyph

            x: Theme.margin
            y: 26
            size: 32
            icon: ["sms", "public", "download"][c1.index] ?? "notifications"
            color: [Theme.good, Theme.accent, Theme.accent][c1.index] ?? Theme.off
        }
        Caption {
            id: source

            name: "appName"
            x: glyph.x + glyph.width + 12
            y: 22
            width: parent.width - x - 120
            text: "短信"
        }
        Caption { x: parent.width - width - Theme.margin; y: 22; text: "现在" }
        Title {
            id: heading

            name: "title"
            x: Theme.margin
            y: 70
            width: parent.width - 2 * x
        }
        Note {
            id: words

            name: "text"
            x: Theme.margin
            y: heading.y + heading.height + 6
            width: parent.width - 2 * x
            maximumLineCount: 3
            elide: Text.ElideRight
        }
        HitArea { name: "closeButton"; radius: Theme.sheetRadius; Accessible.name: "收起通知" }
    }

    Motion {
        name: "inAnim"

        NumberAnimation { target: root; property: "shown"; from: 0; to: 1; duration: 250; easing.type: Easing.OutCubic }
    }

    Motion {
        name: "outAnim"

        NumberAnimation { target: root; property: "shown"; to: 0; duration: Theme.quick; easing.type: Easing.InCubic }
    }
}
