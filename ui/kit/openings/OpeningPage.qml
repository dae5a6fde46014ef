// The panel of a motorised opening: a picture of it, then open, stop and close. The children are the picture.
import QtQuick
import Kit

PanelPage {
    id: root

    default property alias picture: card.picture
    property string openIcon: "open_in_full"
    property string closeIcon: "close_fullscreen"
    // From 0, shut, to 1, open; the picture moves with it.
    property real openness: c1.page === "closed" ? 0 : 1

    Behavior on openness { NumberAnimation { duration: 4 * Theme.quick; easing.type: Easing.InOutQuad } }

    Controller { id: c1; name: "c1"; pages: ["closed", "open", "extra"] }
    // The picture takes the height that the keys and rows leave, so that they stand at the foot.
    OpeningCard {
        id: card

        visible: c1.page !== "extra"
        width: parent.width
        height: Math.max(440, root.room - Theme.smallGap - keys.height - Theme.gap
                              - (rows.height > 0 ? rows.height + Theme.gap : 0))
        open: c1.page !== "closed"
        status: c1.page === "closed" ? "已关闭" : "已开启"
    }
    KeyGrid {
        id: keys

        visible: c1.page !== "extra"

        Key { name: "openButton"; icon: root.openIcon; title: "开启"; tint: Theme.openings; tinted: true; on: c1.page === "open" }
        Key { name: "stopButton"; icon: "pause"; title: "停止" }
        Key { name: "closeButton"; icon: root.closeIcon; title: "关闭"; tint: Theme.openings; tinted: true; on: c1.page === "closed" }
    }
    Stack {
        id: rows

        visible: c1.page !== "extra"
        spacing: Theme.smallGap

        ListRow { name: "study"; icon: "settings_remote"; tint: Theme.openings; title: "学习遥控器" }
        ListRow { name: "extra"; icon: "apps"; tint: Theme.openings; title: "更多按键" }
    }
    KeySheet { visible: c1.page === "extra"; height: root.room; row: "ui://common/学习扩展界面按钮" }
}
