// A room's kind and name, and the key that deletes it.
import QtQuick
import Kit

ScrollPage {
    title: "房间属性"
    footer: DangerButton { name: "btn_delete"; title: "删除房间" }

    HouseHeading { name: "com_type" }

    RowCard {
        FormRow { icon: "edit"; title: "修改房间名称"; buttonName: "btn_roomname" }
    }
}
