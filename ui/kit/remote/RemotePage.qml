// The panel of an infrared remote. While code sets are tried, the trial bar stands at its foot. Its key
// board already shrinks as far as a finger allows, so what is still too tall scrolls.
import QtQuick
import Kit

PanelPage {
    readonly property bool trial: bar.visible

    minScale: 1

    footer: TrialBar { id: bar }
}
