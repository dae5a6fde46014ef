// One entry of a feedback's thread: who speaks, the words and the photos.
import QtQuick
import Kit

Widget {
    id: root

    Accessible.role: Accessible.StaticText
    Accessible.name: words.text

    height: block.height + (line.visible ? line.height + Theme.smallGap : 0)

    Group {
        id: block

        name: "auxiliary"
        width: parent.width
        height: (pictures.height > 0 ? pictures.y + pictures.height
                                     : words.visible ? words.y + words.height : flag.y + flag.height) + 28

        Surface {}
        Group {
            id: flag

            name: "com_flag"
            x: Theme.margin
            y: 24
            width: 200
            height: 44

            Controller { id: c1; name: "c1"; pages: ["me", "reply", "noreply"] }
            Badge {
                elide: Text.ElideNone
                text: ["我的反馈", "物业回复", "等待物业回复"][c1.index] ?? ""
                tint: [Theme.accent, Theme.good, Theme.light][c1.index] ?? Theme.accent
                pale: true
            }
        }
        Paragraph {
            id: words

            name: "input"
            x: Theme.margin
            y: flag.visible ? 84 : 28
            width: parent.width - 2 * x
        }
        List {
            id: pictures

            name: "tableview"
            x: Theme.margin
            y: words.visible ? words.y + words.height + Theme.smallGap : words.y
            width: parent.width - 2 * x
            height: 216
            columns: 3
            spacing: Theme.smallGap
            scrollable: false
            row: "ui://estate/反馈详情图片"
        }
    }
    Divider { id: line; name: "line"; y: block.height + Theme.smallGap / 2; width: parent.width }
}
