// The terms of service, which are the same for every edition.
import QtQuick
import Kit

ScrollPage {
    title: "服务协议"

    Paragraph { text: "欢迎使用本智能家居服务。请在使用前阅读本协议；登录或继续使用，即表示您同意以下条款。" }
    Clause {
        title: "一、服务内容"
        body: "本应用用于添加、控制和管理智能家居设备，并提供语音指令、场景和定时等功能。具体功能取决于您所使用的设备。"
    }
    Clause {
        title: "二、账号"
        body: "请使用本人的手机号注册，并妥善保管密码。同一账号同时只能在一部手机上登录；发现异常登录时，请立即修改密码。"
    }
    Clause {
        title: "三、安全使用"
        body: "远程或定时开启取暖器、灶具、门窗等设备前，请确认现场安全。请勿控制您无权使用的设备，或干扰服务的正常运行。"
    }
    Clause {
        title: "四、服务的中断"
        body: "停电、网络故障或系统维护可能使指令延迟或失败。本服务不能代替消防、医疗或安保等专业报警服务。"
    }
    Clause {
        title: "五、协议的变更"
        body: "协议如有重要变更，我们会在应用内通知您。您可以随时停止使用本服务。"
    }
}
