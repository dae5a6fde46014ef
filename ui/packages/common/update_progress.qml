// How far the download of new resources is.
import QtQuick
import Kit

Dialog {
    id: root

    property real ratio: 0

    contentName: ""
    confirmName: ""
    title: "正在更新资源"
    message: "请保持网络畅通，完成后将自动继续"

    Ring {
        size: 280
        fill: root.ratio

        Headline {
            name: "progressText"
            anchors.centerIn: parent
        }
    }
}
