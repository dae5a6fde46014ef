// Matching a set-top box's channel table: the channel that the box was switched to with the library's
// candidates for it, the question on HD channels, and a message when nothing fits.
import QtQuick
import Kit

ListPage {
    id: page

    readonly property bool asking: c1.page === "channel"
    readonly property bool waiting: c1.page === "waiting"
    readonly property bool hd: c1.page === "hd"

    title: "频道匹配"
    row: "频道切换按钮"
    columns: 2
    list.visible: !waiting

    Controller { id: c1; name: "c1"; pages: ["channel", "message", "hd", "waiting"] }

    Stack {
        visible: page.waiting
        topPadding: 48

        Illustration { icon: "live_tv"; height: Theme.illustrationHeight }
        Spinner {}
        Paragraph { centered: true; text: "正在向遥控码库查询您家所在地区的频道表…" }
        Note { centered: true; text: "稍后机顶盒会自动换台，请先打开电视和机顶盒。" }
    }

    Notice {
        visible: page.asking
        text: "机顶盒会换到几个频道，请看电视画面选出正在播放的节目，几次之后就能找到您的频道表。"
    }

    Card {
        visible: page.asking

        Figure { valueName: "textview1"; unit: "频道"; caption: "机顶盒已换到这个频道" }
    }

    Paragraph {
        visible: page.asking
        centered: true
        text: "请看电视，这个频道正在播放的是下面哪一个？"
    }

    Row {
        visible: page.asking
        spacing: 4

        Label { anchors.verticalCenter: parent.verticalCenter; text: "电视没有换到"; color: Theme.secondary; font.pixelSize: Theme.noteSize }
        Label { anchors.verticalCenter: parent.verticalCenter; name: "textview2"; color: Theme.accent; font.bold: true; font.pixelSize: Theme.noteSize }
        Label { anchors.verticalCenter: parent.verticalCenter; text: "频道？"; color: Theme.secondary; font.pixelSize: Theme.noteSize }
        TextButton { name: "btn_reSend"; icon: "replay"; title: "重新发送" }
    }

    Note {
        visible: page.asking && page.list.count === 0
        centered: true
        color: Theme.hint
        text: "码库这次没有给出候选频道，请点“重新发送”再看一次电视，或返回后重新匹配。"
    }

    Illustration {
        visible: !page.asking && !page.waiting
        height: Theme.illustrationHeight
        icon: page.hd ? "hd" : "tv_off"
        tint: page.hd ? Theme.accent : Theme.fault
    }

    Title { name: "textview3"; visible: !page.asking && !page.waiting; centered: true }

    Note {
        visible: page.hd
        centered: true
        text: "频道表已经找到。支持高清的机顶盒会多出高清频道，可在机顶盒说明书上查看，或咨询运营商。"
    }

    Note { name: "messageHint"; visible: c1.page === "message"; centered: true }

    Caption {
        visible: c1.page === "message" && page.list.count > 0
        text: "码库给出的频道"
    }
}
