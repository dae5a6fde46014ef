// Where the current home is: its community, building, unit and door.
import QtQuick
import Kit

FormPage {
    title: "我的地址"
    mainName: "nextstep"
    mainText: "保存"

    Illustration { icon: "location_city"; height: Theme.formIllustrationHeight }

    RowCard {
        ListRow { name: "community"; icon: "apartment"; title: "请选择小区"; subtitle: "所在小区" }
    }

    TextField { name: "building"; label: "楼幢"; prompt: "例如 3"; numeric: true }
    TextField { name: "unit"; label: "单元"; prompt: "例如 2"; numeric: true }
    TextField { name: "homeNumber"; label: "门牌号"; prompt: "例如 1201" }
    Note { text: "楼幢、单元和门牌号各不超过 5 位" }
}
