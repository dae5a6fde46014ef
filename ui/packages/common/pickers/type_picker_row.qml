// One type to choose: its name, and a radio mark while it is the chosen one.
import QtQuick
import Kit

ListRow {
    id: row

    accessory: ""
    color: Theme.card

    Radio { name: "n7"; checkable: false; touchable: false; Accessible.name: row.title }
}
