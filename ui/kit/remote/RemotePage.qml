// The panel of an infrared remote. While code sets are tried, the trial bar stands at its foot.
import QtQuick
import Kit

PanelPage {
    property bool trial: false

    minScale: 0.75

    footer: TrialBar {}
}
