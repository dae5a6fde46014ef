// Whether a bath heater blows and ventilates with one motor or with two.
import QtQuick
import Kit

ScrollPage {
    title: "电机类型"
    mainName: "n67"

    RowCard {
        ListRow {
            name: "n68"
            icon: "mode_fan_off"
            title: "单电机"
            subtitle: "吹风和换气共用一个电机"
            accessory: ""

            Check { name: "n7"; checkable: false; Accessible.name: "单电机" }
        }
        ListRow {
            name: "n69"
            icon: "wind_power"
            title: "双电机"
            subtitle: "吹风和换气各有一个电机"
            accessory: ""

            Check { name: "n7"; checkable: false; Accessible.name: "双电机" }
        }
    }

    Notice {
        icon: "info"
        tint: Theme.heat
        text: "请按浴霸的实际电机选择，选错可能会损坏浴霸。"
    }
}
