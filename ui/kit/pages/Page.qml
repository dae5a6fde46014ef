// A screen: the title bar, a body for the children, and the buttons at the foot.
import QtQuick
import Kit

Widget {
    id: root

    default property alias content: body.data
    property alias color: background.color
    property alias title: bar.title
    property alias titleName: bar.titleName
    // A button whose name is empty is left out.
    property string backName: "back_btn"
    property string backIcon: "arrow_back_ios_new"
    property string rightName
    property string rightIcon: rightText ? "" : "add"
    property string rightText
    property string mainName
    property string mainText: "确定"
    property string secondName
    property string secondText: "取消"
    // More BarButtons, before the right one.
    property alias actions: bar.actions
    // More controls at the foot, above the main button.
    property alias footer: extras.data
    // Items over the whole page, in its own coordinates.
    property alias overlay: cover.data
    readonly property alias titleBar: bar
    readonly property alias backButton: bar.backButton
    readonly property alias rightButton: bar.rightButton
    readonly property alias mainButton: main
    readonly property alias secondButton: second
    readonly property real bodyHeight: body.height

    width: Theme.stageWidth
    height: Theme.stageHeight + Theme.statusBar
    opaque: true

    Rectangle {
        id: background

        anchors.fill: parent
        color: Theme.page

        Group {
            name: "backdrop"
        }
    }

    Item {
        id: body

        y: Theme.barBottom
        width: root.width
        height: (foot.height > 0 ? foot.y - Theme.smallGap : root.height) - y
    }

    Column {
        id: foot

        x: Theme.margin
        y: root.height - height - 48
        width: root.width - 2 * x
        spacing: Theme.gap

        Stack {
            id: extras
        }

        PrimaryButton {
            id: main

            name: root.mainName
            title: root.mainText
            visible: name !== ""
        }

        SecondaryButton {
            id: second

            name: root.secondName
            title: root.secondText
            visible: name !== ""
        }
    }

    TitleBar {
        id: bar

        color: root.color
        backButton.name: root.backName
        backButton.icon: root.backIcon
        rightButton.name: root.rightName
        rightButton.icon: root.rightIcon
        rightButton.title: root.rightText
    }

    Item {
        id: cover

        anchors.fill: parent
    }
}
