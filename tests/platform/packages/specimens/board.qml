// A panel of named parts, inner widgets and primitives, for the UI layer's own tests.
import QtQuick
import Kit

Widget {
    id: root

    property string heading: "标题"

    width: parent.width
    height: 1334
    opaque: true

    Controller { id: c1; name: "c1"; pages: ["off", "on"] }

    Column {
        property string name: "column"

        Label { name: "title"; text: root.heading }
        Label { name: "words"; width: 300; wrapMode: Text.Wrap }
    }

    Widget {
        name: "card"
        y: 300
        width: 400
        height: 100

        Controller { name: "c1"; count: 3 }
        Label { name: "title"; text: "内层" }
        Label { name: "inner" }
        Button { name: "key"; x: 300; width: 100; height: 100 }
    }

    Button { name: "check"; y: 400; width: 100; height: 100; checkable: true }
    Button { name: "tab"; x: 100; y: 400; width: 100; height: 100; controller: c1; page: 1 }
    Box { name: "cover"; y: 400; width: 100; height: 100; opaque: true; visible: false }
    Input { name: "input"; y: 500; width: 400; height: 100 }
    Select { name: "select"; y: 700 }
    ImageLoader { name: "loader"; y: 800; width: 200; height: 200 }
    Arc { name: "arc"; x: 300; y: 800; width: 200; height: 200; color: "black" }

    Slider {
        name: "slider"
        y: 600
        width: 400
        height: 100

        Button { name: "grip"; x: parent.fraction * 400 - 20; width: 40; height: 100 }
    }

    Button {
        name: "avatar"
        y: 1100
        width: 100
        height: 100

        ImageLoader { name: "icon"; anchors.fill: parent; url: parent.icon }
    }

    Box { id: mover; name: "mover" }

    Motion {
        name: "slide"

        NumberAnimation { target: mover; property: "x"; from: 0; to: 100; duration: 500 }
        Cue { name: "half" }
        NumberAnimation { target: mover; property: "x"; to: 200; duration: 500 }
    }
}
