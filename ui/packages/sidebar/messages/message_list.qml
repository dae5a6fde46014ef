// The user's notices as a timeline, a page at a time, with an edit mode to mark them read or delete them.
import QtQuick
import Kit

ListPage {
    id: page

    title: "消息通知"
    pulls: true
    row: "ui://common/消息通知ItemV1"
    // The rows of a timeline meet across the stage, so that its line runs unbroken.
    list.spacing: 0
    list.sidePadding: 0
    emptyIcon: "notifications_none"
    emptyText: c1.page === "empty" ? "暂无消息" : ""
    emptyHint: "设备告警、天气预警和新闻都会出现在这里"
    actions: [
        BarButton { name: "btn_edit"; title: "编辑" },
        BarButton { name: "btn_done"; title: "完成"; visible: false }
    ]

    Controller { id: c1; name: "c1"; pages: ["normal", "empty"] }

    overlay: Group {
        anchors.fill: parent
        touchable: bar.visible

        Box {
            id: bar

            name: "editBarBg"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 136
            visible: false
            color: Theme.card

            Divider { width: parent.width }
        }

        Spread {
            name: "editBar"
            x: Theme.margin
            y: parent.height - 116
            width: Theme.contentWidth
            visible: false

            SecondaryButton { name: "btn_allRead"; width: 320; title: "全部已读" }
            SecondaryButton { name: "btn_read"; width: 320; title: "标为已读"; visible: false }
            DangerButton { name: "btn_delete"; width: 320; title: "删除"; enabled: false }
        }
    }
}
