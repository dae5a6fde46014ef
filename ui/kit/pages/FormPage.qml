// A ScrollPage with a main button.
import QtQuick
import Kit

ScrollPage {
    mainName: "confirmButton"
}
