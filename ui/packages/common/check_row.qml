// An entry to tick, or one choice among several.
import QtQuick
import Kit

ListRow {
    id: root

    accessory: ""
    color: Theme.card

    Controller { name: "c1"; pages: ["off", "on"] }
    Check { name: "n7"; checkable: false; touchable: false }
}
