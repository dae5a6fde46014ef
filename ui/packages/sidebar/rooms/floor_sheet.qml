// Adds a floor: a key for each, above the ground and below it, and one for a name of its own.
import QtQuick
import Kit

Sheet {
    component Floor: Key { height: 96 }

    title: "添加楼层"
    cancelName: "btn_cancle"
    color: Theme.page

    Block {
        name: "com_content"
        spacing: Theme.smallGap

        SectionHeader { text: "地上"; height: 40 }

        Cells {
            columns: 5
            spacing: Theme.smallGap

            Floor { name: "btn_1"; title: "一楼" }
            Floor { name: "btn_2"; title: "二楼" }
            Floor { name: "btn_3"; title: "三楼" }
            Floor { name: "btn_4"; title: "四楼" }
            Floor { name: "btn_5"; title: "五楼" }
            Floor { name: "btn_6"; title: "六楼" }
            Floor { name: "btn_7"; title: "七楼" }
            Floor { name: "btn_8"; title: "八楼" }
            Floor { name: "btn_9"; title: "九楼" }
            Floor { name: "btn_10"; title: "十楼" }
        }

        SectionHeader { text: "地下" }

        Cells {
            columns: 5
            spacing: Theme.smallGap

            Floor { name: "btn_01"; title: "负一楼" }
            Floor { name: "btn_02"; title: "负二楼" }
            Floor { name: "btn_03"; title: "负三楼" }
            Floor { name: "btn_04"; title: "负四楼" }
            Floor { name: "btn_05"; title: "负五楼" }
        }

        SectionHeader { text: "其他" }
        AddRow { name: "n156"; title: "自定义楼层"; height: 96 }
    }
}
