// The main account and its sub accounts, and the one change that suits the user's: join another account,
// or leave the main one.
import QtQuick
import Kit

ListPage {
    title: "关联账户"
    listName: "sonphotoList"
    emptyIcon: "group_add"
    emptyText: "还没有子账户"
    emptyHint: "家人扫描您的二维码后，会成为您的子账户"
    footer: [
        PrimaryButton { name: "btn_reset1"; visible: false; title: "绑定为其他账户的子账户"; icon: "qr_code_scanner" },
        DangerButton { name: "btn_reset"; visible: false; title: "解除与主账户的绑定" }
    ]

    Controller { id: c1; name: "c1"; pages: ["other", "me"] }

    SectionHeader { text: "主账户" }
    Card {
        Item {
            width: parent.width
            height: 96

            Widget {
                name: "parentPhoto"
                width: 96
                height: 96

                Avatar { name: "n7"; size: 96 }
            }

            Stack {
                x: 128
                width: parent.width - x
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Title { name: "parentUserName"; anchors.left: parent.left; width: parent.width - (me.visible ? me.width + Theme.smallGap : 0) }
                Caption { name: "parentTel" }
            }

            Badge { id: me; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; visible: c1.page === "me"; text: "我"; tint: Theme.accent; pale: true }
        }
    }
    SectionHeader { text: "子账户" }
}
