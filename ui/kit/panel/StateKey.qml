// A Key with a controller of its own, on at every page but the first. Where the code binds one button
// per page, `buttons` names them.
import QtQuick
import Kit

Key {
    id: root

    property alias controllerName: control.name
    // Where the code turns the pages, it does so by these names.
    property alias pages: control.pages
    property alias count: control.count
    readonly property alias index: control.index
    property list<string> buttons

    pages: ["off", "on"]
    on: index > 0

    Controller {
        id: control

        name: "c1"
        count: Math.max(2, pages.length, root.buttons.length)
    }

    // A button for each page, made once the key is: a repeater would make each through a model of its own,
    // which costs more than the button, and the pages that a key has never change.
    Component {
        id: pageButton

        HitArea {
            property int index

            // Each page's button is the key itself to a screen reader.
            Accessible.name: root.title || Theme.glyphName(root.icon)
            Accessible.checked: root.on
            name: root.buttons[index]
            visible: index === Math.min(root.index, root.buttons.length - 1)
        }
    }

    Component.onCompleted: {
        for (let index = 0; index < buttons.length; ++index)
            pageButton.createObject(root, {index: index});
    }
}
