// The heading above an editor's limits or actions.
import QtQuick
import Kit

Widget {
    width: Theme.contentWidth
    height: heading.height

    SectionHeader { id: heading; name: "title"; leftPadding: 0 }
}
