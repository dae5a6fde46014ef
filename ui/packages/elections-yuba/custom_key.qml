// A key that the user has defined, as one of a grid.
import QtQuick
import Kit

Key {
    icon: "touch_app"
    tinted: true
}
