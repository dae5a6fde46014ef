// A list whose rows are cards between the page's margins.
import QtQuick
import Kit

List {
    width: parent?.width ?? Theme.stageWidth
    height: (parent?.height ?? 0) - y
    spacing: Theme.smallGap
    sidePadding: Theme.margin
    startPadding: Theme.gap
    endPadding: Theme.margin
}
