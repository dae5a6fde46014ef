// One notice of the community, as the estate's web page shows it, with keys to the one before and after.
import QtQuick
import Kit

Page {
    title: "公告详情"
    footer: Spread {
        width: Theme.contentWidth

        SecondaryButton { name: "lastOne"; width: (Theme.contentWidth - Theme.smallGap) / 2; title: "上一条" }
        PrimaryButton { name: "nextOne"; width: (Theme.contentWidth - Theme.smallGap) / 2; title: "下一条" }
    }

    Controller { id: c1; name: "c1"; pages: ["open", "none"] }

    // Behind the web view, which covers it once the page has come.
    EmptyState {
        name: "richtext"
        y: 200
        width: parent.width
        icon: "campaign"
        text: c1.page === "open" ? "正在打开公告" : "没有要显示的公告"
        hint: c1.page === "open" ? "公告页面由物业提供" : "请返回公告列表，点一条公告查看"
    }
}
