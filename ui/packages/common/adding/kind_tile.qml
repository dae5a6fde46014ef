// A kind of device on the add page.
import QtQuick
import Kit

Key {
    tinted: true
}
