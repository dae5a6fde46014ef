// A field of the login form. The code turns its page while the field has the focus.
import QtQuick
import Kit

Widget {
    property alias input: field

    width: parent.width
    height: field.height

    Controller { id: c1; name: "c1"; pages: ["idle", "focused"] }
    TextField { id: field; highlighted: c1.page === "focused" }
}
