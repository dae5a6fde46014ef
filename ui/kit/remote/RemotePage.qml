// The panel of an infrared remote. While code sets are tried, the trial bar stands at its foot.
import QtQuick
import Kit

PanelPage {
    readonly property bool trial: bar.visible

    minScale: 0.75

    footer: TrialBar { id: bar }
}
