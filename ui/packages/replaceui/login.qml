// The login form, and the splash that some editions show before it.
import QtQuick
import Kit

Page {
    backName: ""

    Editions { id: edition; name: "c1" }

    Stack {
        x: 2 * Theme.gap
        y: Math.round((parent.height - height) / 5)
        width: parent.width - 2 * x
        spacing: 64

        Stack {
            ImageLoader { name: "logo"; width: 168; height: 168 }
            Headline { text: "欢迎回家"; centered: true }
            Note {
                text: edition.underReview ? "输入任意账号，体验演示家庭" : `登录 ${edition.brand} 智能家居`
                centered: true
            }
        }

        Stack {
            LoginField {
                name: "phone"
                input { name: "mobileText"; icon: "smartphone"; prompt: "请输入手机号"; numeric: true }
            }
            LoginField {
                name: "password"
                input { name: "passwordText"; icon: "lock"; prompt: "请输入密码"; password: true }
            }
        }

        Stack {
            PrimaryButton { name: "loginButton"; title: "登录" }
            Item {
                width: parent.width
                height: childrenRect.height
                visible: !edition.underReview

                TextButton { name: "register"; title: "注册账号" }
                TextButton { name: "forgetPassword"; title: "忘记密码"; tint: Theme.secondary; x: parent.width - width }
            }
        }
    }

    // The code shows the splash for the editions that have one.
    overlay: Box {
        name: "loadingbg"
        anchors.fill: parent
        visible: false
        color: Theme.accent
        opaque: true

        ImageLoader {
            name: "loading"
            anchors.centerIn: parent
            width: 240
            height: 240
            url: "icon:home/inverse"
        }
    }
}
