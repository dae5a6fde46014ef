// Ends the list of codes.
import QtQuick
import Kit

AddRow { title: "添加按键" }
