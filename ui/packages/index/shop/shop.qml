// The edition's shop: its web page under the title bar, and a bar at the foot for back, forward and the
// three shopping sites. Each edition may dress the bar on its own page of "c1"; all use the one look here.
import QtQuick
import Kit

Page {
    id: page

    title: "商城"
    color: Theme.card

    Controller {
        id: c1

        name: "c1"
        pages: ["backup", "bath1", "bath2", "bath3", "brenu", "corvane", "dabrine", "falcaro", "gostrel",
            "harwick", "kelumi", "lomarind", "morvela", "pirv", "plumera", "quenlor", "ravendo", "ruvello",
            "selvok", "tamvel", "tirsel", "tirsel2", "vostra", "vqn", "wendimar", "wendimar2", "wendimar3", "wkp"]
    }

    Stack {
        name: "loading"
        anchors.centerIn: parent
        width: Theme.contentWidth

        Spinner {}
        Note { text: "正在打开商城…"; centered: true }
    }

    EmptyState {
        name: "failed"
        width: Theme.contentWidth
        x: Theme.margin
        visible: false
        icon: "storefront"
        tint: Theme.off
        text: "这个页面打不开"
        hint: "可以点下方的商城重新进入，或返回"
    }

    overlay: Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 92
        color: Theme.card

        Divider { width: parent.width }

        Spread {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width

            IconButton { name: "bottomLeftBtn"; icon: "arrow_back_ios_new"; Accessible.name: "后退" }
            IconButton { name: "bottomRightBtn"; icon: "arrow_forward_ios"; Accessible.name: "前进" }
            TextButton { name: "tianmaoButton"; title: "天猫" }
            TextButton { name: "suningButton"; title: "苏宁" }
            TextButton { name: "jindongButton"; title: "京东" }
        }
    }
}
