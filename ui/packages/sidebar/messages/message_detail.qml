// One notice in full: its title, when it came, its text and its picture.
import QtQuick
import Kit

ScrollPage {
    title: "消息详情"

    Card {
        Headline { name: "titleText"; wrapMode: Text.Wrap; font.pixelSize: Theme.titleSize + 4 }
        Caption { name: "timeText" }
        Divider {}
        Paragraph { name: "contentText" }
        ImageLoader {
            name: "picLoader"
            width: parent.width
            height: width * 9 / 16
            fill: "cover"
            clip: true
        }
    }
}
