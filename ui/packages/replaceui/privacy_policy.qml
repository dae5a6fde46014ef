// What the app collects and why, in the name of the edition's operator.
import QtQuick
import Kit

ScrollPage {
    title: "隐私政策"

    Editions { id: edition; name: "c1" }

    Paragraph { text: `${edition.brand} 智能家居（以下称“我们”）重视您的隐私。本政策说明我们收集哪些信息、如何使用，以及您如何管理这些信息。` }
    Clause {
        title: "一、我们收集的信息"
        body: "账号信息：手机号、密码、昵称和头像，用于登录和识别您的身份。\n家庭与设备：住址、房间、设备状态、传感器读数，以及您设置的指令和定时，用于控制设备。\n推送标识：用于把通知送到这部手机。"
    }
    Clause {
        title: "二、我们申请的权限"
        body: "位置：注册账号，以及配网时读取 Wi-Fi 名称。\n相机与相册：扫描设备二维码、更换头像。\n麦克风：仅在您使用语音控制时录音。\n您可以随时在系统设置中关闭这些权限，其他功能不受影响。"
    }
    Clause {
        title: "三、信息的保存"
        body: "账号、家庭和设备信息保存在我们的服务器上。为了自动登录和再次配网，登录密码和 Wi-Fi 密码会加密保存在本机；退出登录会清除登录密码。"
    }
    Clause {
        title: "四、信息的共享"
        body: "消息推送、语音识别和摄像头云服务由合作方提供，他们只获得完成该项服务所必需的信息。与您关联的家庭成员可以查看和控制家中的设备。"
    }
    Clause {
        title: "五、您的权利"
        body: "您可以在应用中查看、更正或删除家庭和设备信息。如需注销账号，或对本政策有任何疑问，请联系客服。"
    }
}
