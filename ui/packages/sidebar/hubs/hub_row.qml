// A floor's hub or a room's control unit: what it is, where it stands, and a key to bind or unbind it.
import QtQuick
import Kit

JoinedRow {
    id: row

    readonly property bool isUnit: c1.page === "sub"

    title: face.title
    lineInset: 132

    Controller { id: c1; name: "c1"; pages: ["sub", "main", "main2"] }

    RowFace {
        id: face

        width: parent.width + Theme.smallGap
        height: parent.height
        disc: true
        iconName: "icon_loader"
        icon: row.isUnit || c1.page === "main2" ? "settings_input_antenna" : "router"
        tint: Theme.accent
        titleName: "text_name"
        title: row.isUnit ? "控制单元" : c1.page === "main2" ? "主控（控制单元）" : "主控"
        subtitleName: "text_room"
        accessory: "chevron"

        Badge { name: "notInit"; text: "未初始化"; tint: Theme.light; pale: true; visible: false }
        PrimaryButton { name: "btn_bind"; title: "绑定"; small: true; width: 132 }
        SecondaryButton { name: "btn_unbind"; title: "解绑"; small: true; width: 132 }
    }
}
