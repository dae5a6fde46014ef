// An area in an address picker, ticked while it is chosen.
import QtQuick
import Kit

ListRow {
    height: 104

    IconDisc { name: "marker"; bare: true; icon: "check"; size: 40; tint: Theme.accent }
}
