// The panel of an infrared remote. While code sets are tried, the trial bar stands at its foot.
import QtQuick
import Kit

PanelPage {
    id: root

    property bool trial: false

    rightButton.visible: !trial
    minScale: 0.75

    footer: TrialBar { visible: root.trial }
}
