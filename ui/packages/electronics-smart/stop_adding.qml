// Asks what becomes of a device that is still joining.
import QtQuick
import Kit

Dialog {
    contentName: ""
    icon: "sync"
    title: "正在添加设备，\n是否进入后台继续添加？"
    confirmName: "backgroundButton"
    confirmText: "后台继续"
    cancelName: "stopButton"
    cancelText: "停止添加"
}
