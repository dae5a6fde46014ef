// A wall switch panel of four gangs: the panel as it hangs on the wall, each gang a key lit while on.
import QtQuick
import Kit

PanelPage {
    id: root

    title: "开关面板"

    component Gang: StateKey {
        icon: "lightbulb"
        tint: Theme.light
        buttons: ["n0", "n1"]
    }

    Widget {
        name: "owner"
        width: parent.width
        height: plate.height + Theme.gap + count.height

        GroundBox {
            id: plate

            width: parent.width
            height: Math.min(880, root.room - count.height - 2 * Theme.gap)
            radius: 48
            color: Theme.track

            Cells {
                id: gangs

                readonly property real keyHeight: (plate.height - 2 * y - Theme.gap) / 2

                x: 36
                y: 36
                width: parent.width - 72
                columns: 2

                Gang { name: "switchStatus1"; height: gangs.keyHeight; title: "一路" }
                Gang { name: "switchStatus2"; height: gangs.keyHeight; title: "二路" }
                Gang { name: "switchStatus3"; height: gangs.keyHeight; title: "三路" }
                Gang { name: "switchStatus4"; height: gangs.keyHeight; title: "四路" }
            }
        }
        Caption {
            id: count

            name: "lightCount"
            y: plate.height + Theme.gap
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "开关数量："
        }
    }
}
