// The cell that ends the older bath-heater panel's grid, and adds a custom key.
import QtQuick
import Kit

Key {
    icon: "add"
    title: "添加按键"
    tinted: true
    height: Theme.keyHeight
}
