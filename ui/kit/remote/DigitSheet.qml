// An inner page of a remote: its ten digits, whose names are its own.
import QtQuick
import Kit

Block {
    property alias names: pad.names
    property alias hint: picture.caption

    Hero {
        id: picture

        height: 280
        icon: "dialpad"
        caption: "输入频道号码"
    }

    NumberPad { id: pad }
}
