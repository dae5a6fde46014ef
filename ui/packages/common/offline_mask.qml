// Says why a device cannot be controlled. A panel lays it below its title bar and fills the card
// "n148"; opened as a window, at or above the top of the stage, it shows the card "content".
import QtQuick
import Kit

Widget {
    id: root

    // Off the stage, where it is made, and where a panel's copy made ahead waits, it is a panel's mask: a
    // panel places it before taking it in, and a window takes it in at the top of the stage.
    readonly property bool isWindow: y <= 0 && parent?.objectName !== "backstage"
    // Set where the panel keeps what lies above the mask in reach, such as a bed's sides: then it covers
    // only what lies below its own top.
    property bool keepsAbove: false
    // Below the title bar, in either place.
    readonly property real _top: keepsAbove && !isWindow ? Theme.gap : Theme.barBottom - (isWindow ? 0 : y)
    // A toast stands 280 above the foot of the stage, and toasts draw over everything, so the card keeps
    // above the height of one of them and a gap.
    readonly property real _bottom: height - 280 - 80 - Theme.gap

    component OfflineCard: DialogCard {
        x: (root.width - width) / 2
        y: Math.max(root._top, (root._top + root._bottom - height) / 2)
        icon: "cloud_off"
        tint: Theme.fault
        title: "设备不在线"
    }

    width: Theme.stageWidth
    height: Theme.stageHeight

    Box {
        // Wherever a panel places the mask, the back button stays within reach.
        y: root.isWindow || root.keepsAbove ? 0 : Theme.barBottom - root.y
        width: root.width
        height: root.height - y
        color: root.isWindow ? Theme.scrim : Qt.alpha(Theme.track, 0.85)
        opaque: true
    }

    // Only the card that shows is made.
    Loader {
        active: !root.isWindow
        sourceComponent: OfflineCard {
            name: "n148"
            message: "暂时无法控制，请检查设备的电源和网络"
            confirmText: "故障分析"
        }
    }

    Loader {
        active: root.isWindow
        sourceComponent: OfflineCard { name: "content" }
    }
}
