// The shutter remote of a camera: one large shutter key, and the keys the remote has learnt besides.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "单反相机"

    Controller { id: c1; name: "c1"; pages: ["shutter", "trial", "extra"] }

    Stack {
        visible: c1.page !== "extra"
        spreadTo: page.room - Theme.smallGap
        maxSpacing: 72

        Hero {
            height: Math.max(300, Math.min(720, page.room - 640))
            icon: "photo_camera"
            tint: Theme.accent
            caption: "把手机的红外口对准相机前方的接收窗"
        }
        RoundButton { name: "shutterButton"; icon: "camera"; title: "快门"; size: 200; tint: Theme.accent; on: true }
        Key {
            name: "extraButton"
            width: 220
            icon: "more_horiz"
            title: "更多按键"
            visible: c1.page === "shutter"
        }
    }
    KeySheet { name: "comList"; visible: c1.page === "extra"; height: page.room }
}
