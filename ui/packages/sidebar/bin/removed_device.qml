// A removed device: put it back in a room, or delete it for good.
import QtQuick
import Kit

ListPage {
    title: "设备恢复"
    listName: "tableview"
    row: "Item_回收站关联设备"
    footer: [
        PrimaryButton { name: "btn_reduction"; title: "恢复到房间" },
        DangerButton { name: "btn_del"; title: "彻底删除" }
    ]

    Stack {
        spacing: 4

        Illustration { iconName: "pic"; height: Theme.illustrationHeight }
        Title { name: "text_name"; centered: true }
        Note { name: "text_type"; centered: true }
    }
}
