// A wait that the user cannot leave.
import QtQuick
import Kit

Dialog {
    confirmName: ""

    Ring {
        name: "n2"
        size: 128
    }

    Paragraph {
        name: "text"
        centered: true
    }
}
