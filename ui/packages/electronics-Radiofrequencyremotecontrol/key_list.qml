// The keys of a radio device, under the frequency of its remote.
import QtQuick
import Kit

ListPage {
    title: "学习遥控器"
    backName: "back"

    RowCard {
        FormRow {
            icon: "sensors"
            title: "遥控频率"
            subtitle: "通常印在遥控器背面"

            Select { name: "cbxFrequency"; title: "请选择" }
        }
        ListRow { name: "study"; icon: "bolt"; title: "快速学习"; subtitle: "按一次，学会全部按键" }
    }
    SectionHeader { text: "按键" }
}
