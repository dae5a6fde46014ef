// A bath heater's louvre: how it swings, and the four angles at which it stops.
import QtQuick
import Kit

FormPage {
    title: "摆叶角度"

    SectionHeader { text: "摆动方式" }

    RowCard {
        ListRow {
            name: "turn0"
            icon: "swap_vert"
            title: "往复摆动"
            subtitle: "在设定的角度之间来回摆动"
            accessory: ""

            Check { name: "n7"; checkable: false; Accessible.name: "往复摆动" }
        }
        ListRow {
            name: "turn1"
            icon: "south"
            title: "单向摆动"
            subtitle: "依次摆到设定的角度后停下"
            accessory: ""

            Check { name: "n7"; checkable: false; Accessible.name: "单向摆动" }
        }
    }

    SectionHeader { text: "摆叶角度" }

    Repeater {
        model: ["角度一", "角度二", "角度三", "角度四"]

        Block {
            id: angle

            required property string modelData
            required property int index

            name: `angle${index + 1}`

            TextField {
                name: "input"
                label: angle.modelData
                prompt: "0 至 65535"
                numeric: true
                maximumLength: 5
            }
        }
    }

    Note { text: "角度以设备的单位填写，请参照浴霸的说明书。"; centered: true }
}
