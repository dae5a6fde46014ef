// A heated bed: the bed from above with a side for each controller, the shown one marked, then that side's
// warmth, its modes and its keys.
import QtQuick
import Kit

PanelPage {
    id: root

    // One side of the bed, which shows that side when tapped.
    component Side: Button {
        id: side

        property bool shown

        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.checked: shown
        height: parent.height

        Surface {
            radius: Theme.radius - 8
            base: side.shown ? Theme.wash(Theme.heat) : Theme.page
            pressed: side.pressed
            line: side.shown ? 4 : 0
            lineColor: Theme.heat
        }
        GroundBox {
            id: pillow

            x: (parent.width - width) / 2
            y: 14
            width: parent.width * 0.6
            height: 32
            radius: 16
            color: Theme.card
            line: 2
            lineColor: side.shown ? Theme.heat : Theme.track
        }
        Icon {
            x: (parent.width - width) / 2
            y: pillow.y + pillow.height + (label.y - pillow.y - pillow.height - size) / 2
            icon: side.shown ? "local_fire_department" : "bed"
            size: 40
            color: side.shown ? Theme.heat : Theme.off
        }
        Label {
            id: label

            name: "title"
            x: 16
            y: parent.height - height - 12
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            color: side.shown ? Theme.heat : Theme.secondary
        }
    }

    title: "智能床"

    Controller { id: c1; name: "c1"; pages: ["left", "right"] }
    Controller { id: c2; name: "c2"; pages: ["double", "single"] }

    GroundBox {
        name: "bedPicture"
        width: parent.width
        height: 208
        radius: Theme.radius
        color: Theme.card

        Row {
            x: 24
            y: 24
            width: parent.width - 48
            height: parent.height - 48
            spacing: c2.page === "double" ? 8 : 0

            Side { name: "n40"; visible: c2.page === "double"; width: (parent.width - 8) / 2; shown: c1.page === "left" }
            Side { name: "n41"; width: c2.page === "double" ? (parent.width - 8) / 2 : parent.width; shown: c1.page === "right" }
        }
    }
    Block {
        name: "theContent"

        // A side has its controller as a rule, so a copy made ahead starts there: turned from the empty state
        // as the panel opens, every item of the side is told that it shows.
        Controller { id: state; name: "c1"; pages: ["未添加", "关闭", "老人", "打开"]; index: 1 }

        EmptyState {
            visible: state.page === "未添加"
            icon: "bed"
            text: "这一侧还没有控制器"
            hint: "添加控制器后，即可为这一侧加热"

            PrimaryButton { name: "n46"; title: "添加控制器"; tint: Theme.heat; width: Theme.narrowButtonWidth }
        }
        Item {
            visible: state.page !== "未添加"
            width: parent.width
            height: dial.height

            Dial {
                id: dial

                x: (parent.width - width) / 2
                size: 280
                tint: Theme.heat
                on: state.page !== "关闭"
                min: 20
                max: 60
                valueName: "n9"
                value: "--"
                unit: "℃"
                captionName: "n11"
                caption: "当前温度--℃"
            }
            RoundButton { name: "n14"; y: dial.height - height; icon: "remove"; size: 96; tint: Theme.heat; Accessible.name: "降低温度" }
            RoundButton { name: "n13"; x: parent.width - width; y: dial.height - height; icon: "add"; size: 96; tint: Theme.heat; Accessible.name: "升高温度" }
            // Beside the ring, where it has room: the warning at the left, the hidden mode at the right.
            Column {
                width: (parent.width - dial.width) / 2 - Theme.smallGap
                spacing: 8

                IconDisc { name: "n6"; bare: true; icon: "warning"; size: 48 }
                Caption { name: "n7"; width: parent.width; elide: Text.ElideNone; wrapMode: Text.Wrap }
            }
            Badge { name: "n44"; x: parent.width - width; text: "隐藏模式"; tint: Theme.heat; pale: true }
        }
        KeyGrid {
            visible: state.page !== "未添加"
            compact: true

            StateKey { name: "n16"; pages: ["关", "开"]; icon: "local_fire_department"; title: "加热模式"; tint: Theme.heat }
            StateKey { name: "n17"; pages: ["关", "开"]; icon: "bedtime"; title: "睡眠模式"; tint: Theme.cool }
            StateKey { name: "n19"; pages: ["关", "开"]; icon: "elderly"; title: "老人模式"; tint: Theme.heat }
            StateKey { name: "n48"; pages: ["关", "开"]; icon: "waves"; title: "超长波"; tint: Theme.heat }
            Key { name: "n18"; icon: "timer"; title: "定时" }
            Key { name: "n53"; icon: "record_voice_over"; title: "语音控制" }
        }
        PowerKey { name: "n40"; visible: state.page === "关闭"; title: "启动"; tint: Theme.heat }
        PowerKey { name: "n20"; visible: state.page === "老人" || state.page === "打开"; title: "停止"; tint: Theme.heat; on: true }
    }
}
