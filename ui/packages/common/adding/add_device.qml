// The add page: the kinds, one kind's models, or the sizes of a switch panel.
import QtQuick
import Kit

Page {
    title: ["添加设备", "选择型号", "添加开关面板"][c1.index]
    rightName: "codeButton"
    rightIcon: "qr_code_scanner"

    Controller { id: c1; name: "c1"; pages: ["kinds", "models", "panel"] }

    Stack {
        id: head

        x: Theme.margin
        y: Theme.smallGap
        width: Theme.contentWidth
        spacing: 8
        bottomPadding: 8

        SearchButton { name: "n8"; title: "搜索空调、电视、窗帘等更多设备" }

        Item {
            width: parent.width
            height: 64
            visible: room.text !== "" || c1.page === "kinds"

            SectionHeader { id: room; name: "roomName"; width: parent.width - batch.width; height: parent.height; verticalAlignment: Text.AlignVCenter; visible: text !== "" }
            TextButton {
                id: batch

                name: "addBatch"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: c1.page === "kinds"
                icon: "playlist_add"
                title: "批量添加"
            }
        }
    }

    CardList {
        name: "list1"
        y: head.y + head.height
        visible: c1.page === "kinds"
        row: "添加设备listitem"
        columns: 3
        spacing: Theme.gap
        startPadding: 8
    }

    CardList {
        name: "list"
        y: head.y + head.height
        visible: c1.page === "models"
        row: "添加设备型号listitem"
        startPadding: 8
    }

    Stack {
        x: Theme.margin
        y: head.y + head.height + 8
        width: Theme.contentWidth
        visible: c1.page === "panel"

        PanelSizes {}
        Notice { text: "请选择面板上的按键数量。安装前请先断开电源，接好线后再通电添加。" }
    }
}
