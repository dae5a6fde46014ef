// Children one below the other. Texts take the full width; anything narrower is centred.
import QtQuick
import Kit

Column {
    id: root

    property string name
    property bool touchable: true
    // When set, the gaps grow until the stack is this tall, though never beyond `maxSpacing`.
    property real spreadTo: 0
    property real maxSpacing: 96

    function _spreadSpacing(): real {
        let spare = spreadTo;
        let gaps = -1;
        for (const child of Array.from(visibleChildren).filter(child => child.height > 0)) {
            spare -= child.height;
            gaps++;
        }
        return Math.max(Theme.smallGap, Math.min(maxSpacing, Math.floor(spare / Math.max(1, gaps))));
    }

    width: parent?.width ?? Theme.contentWidth
    spacing: spreadTo > 0 ? _spreadSpacing() : Theme.gap

    Component.onCompleted: {
        for (const child of Array.from(children)) {
            if (child instanceof Text && child.width === child.implicitWidth)
                child.width = Qt.binding(() => root.width);
            else if (child.x === 0)
                child.x = Qt.binding(() => (root.width - child.width) / 2);
        }
    }
}
