// The code that another account scans to join this one as its sub account.
import QtQuick
import Kit

ScrollPage {
    title: "我的二维码"

    Card {
        Stack {
            width: parent.width
            topPadding: Theme.gap
            bottomPadding: Theme.gap

            Item {
                width: 480
                height: 480

                ImageLoader { name: "qrcode"; anchors.fill: parent; fill: "fit"; emptyIcon: "qr_code"; glyphSize: 160; tint: Theme.off }
            }
            Title { text: "扫一扫，成为家庭成员"; centered: true }
            Note { text: "家人用 App 扫描此二维码后，会绑定为您的子账户，共用您的家和设备。二维码 20 分钟内有效"; centered: true }
        }
    }
}
