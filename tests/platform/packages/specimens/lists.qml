// Lists of each kind, a wheel, a grid and a strip in a pane, for the UI layer's own tests.
import QtQuick
import Kit

Widget {
    width: 750
    height: 1334

    List { name: "list"; width: 400; height: 500; row: "行"; selection: "single"; header: "页眉"; footer: "页眉" }
    List { name: "wheel"; x: 400; width: 300; height: 500; row: "行"; snap: true }
    List { name: "grid"; y: 500; width: 620; height: 100; row: "行"; columns: 3; spacing: 10 }

    ScrollPane {
        name: "pane"
        y: 900
        width: 750
        height: 400

        List { name: "strip"; width: 750; height: 100; row: "行"; horizontal: true }
        Item { height: 2000 }
    }
}
