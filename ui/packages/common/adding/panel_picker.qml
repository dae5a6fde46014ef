// How many keys a new switch panel has.
import QtQuick
import Kit

Sheet {
    title: "选择开关面板"
    cancelName: "btn_cancle"
    color: Theme.page

    PanelSizes {}

    Cells {
        name: "debugTools"
        columns: 2
        visible: false

        Key { name: "oemBtn"; title: "Zigbee 双键面板" }
        Key { name: "sceneSelectorBtn"; title: "Zigbee 场景面板" }
        Key { name: "addBtn"; title: "开启入网" }
        Key { name: "stopBtn"; title: "停止入网" }
    }
}
