// The infrared test page: the keys of a remote for LED strips, each written as a learnt code of the device.
import QtQuick
import Kit

Page {
    id: root

    title: "红外测试"

    Note {
        id: hint

        x: Theme.margin
        y: Theme.smallGap
        width: Theme.contentWidth
        text: "点一个按键，把它的红外码写成设备的学习码：第一列为开，第二列为关，第三列为停"
    }

    // The fourth column of the remote has no keys that this page uses: it lies beyond the right edge, so
    // that the other three fill the width.
    List {
        name: "list"
        x: Theme.margin
        y: hint.y + hint.height + Theme.smallGap
        width: (Theme.contentWidth - 2 * spacing) / 3 * 4 + 3 * spacing
        height: root.bodyHeight - y - keys.height - 2 * Theme.margin
        columns: 4
        spacing: 12
        row: "ui://index/红外临时页面组件"
    }

    Cells {
        id: keys

        x: Theme.margin
        y: root.bodyHeight - height - Theme.margin
        width: Theme.contentWidth
        columns: 2

        SecondaryButton { name: "btnBlOpen"; small: true; icon: "lightbulb"; title: "写入开码" }
        SecondaryButton { name: "btnBlClose"; small: true; icon: "lightbulb_outline"; title: "写入关码" }
    }
}
