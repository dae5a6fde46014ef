// Where to find the maker: its service line, its public accounts and its site, a static page.
import QtQuick
import Kit

ScrollPage {
    title: "关注我们"

    Card {
        Title { text: "欢迎关注岚衡" }
        Note { text: "新功能、使用技巧和活动消息，都会在这里第一时间发布。" }
    }

    RowCard {
        FormRow { icon: "support_agent"; title: "客服热线"; value: "400-820-5566" }
        FormRow { icon: "chat"; title: "微信公众号"; value: "岚衡智能家居" }
        FormRow { icon: "public"; title: "官方网站"; value: "www.lanheng.example" }
        FormRow { icon: "mail"; title: "服务邮箱"; value: "service@lanheng.example" }
    }

    Note { text: "客服工作时间：每天 9:00–21:00"; centered: true }
}
