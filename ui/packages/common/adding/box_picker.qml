// The two kinds of box that go under a television.
import QtQuick
import Kit

Sheet {
    title: "添加电视信号源"
    cancelName: "btnBack"
    color: Theme.page
    spacing: Theme.smallGap

    ListRow { name: "setTopBox"; disc: true; icon: "icon:dvr/accent"; title: "机顶盒"; subtitle: "有线电视、IPTV 或卫星电视" }
    ListRow { name: "box"; disc: true; icon: "icon:connected_tv/accent"; title: "电视盒子"; subtitle: "网络电视盒子" }
}
