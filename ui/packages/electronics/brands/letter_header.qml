// The letter above its brands.
import QtQuick
import Kit

Widget {
    height: 64

    SectionHeader { name: "name"; font.bold: true }
}
