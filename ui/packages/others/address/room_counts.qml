// Asks how many rooms of each kind the new home has.
import QtQuick
import Kit

ScrollPage {
    component Count: TextField {
        prompt: "0"
        numeric: true

        Label { text: "间"; color: Theme.secondary; rightPadding: Theme.smallGap }
    }

    title: "房型描述"
    mainName: "submit"
    mainText: "创建家庭"

    Block {
        name: "addhouse"

        SectionHeader { text: "家里有哪些房间？每种最多 5 间" }
        Count { name: "room"; icon: "bed"; label: "卧室" }
        Count { name: "hall"; icon: "weekend"; label: "客厅" }
        Count { name: "kitchen"; icon: "kitchen"; label: "厨房" }
        Count { name: "toilet"; icon: "bathtub"; label: "卫生间" }
        Count { name: "study"; icon: "menu_book"; label: "书房" }
    }
}
