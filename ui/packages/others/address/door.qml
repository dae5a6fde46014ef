// Asks for the building, unit and door number of the home.
import QtQuick
import Kit

StepPage {
    title: "详细地址"
    icon: "apartment"
    illustration.height: Theme.illustrationHeight
    heading: "您住在哪一户？"

    TextField { name: "building"; label: "楼幢"; prompt: "例如 3"; numeric: true }
    TextField { name: "unit"; label: "单元"; prompt: "例如 2"; numeric: true }
    TextField { name: "homeNumber"; label: "门牌号"; prompt: "例如 1201" }
}
