// A house in the ring of its temperature, over the names to swipe through and its weather.
import QtQuick
import Kit

Page {
    id: page

    readonly property bool listed: c1.page === "houses"

    title: "我的住宅"
    backName: "backButton"
    rightName: "addButton"

    Controller { id: c1; name: "c1"; pages: ["houses", "empty"] }
    Controller { id: warmth; name: "colorController"; pages: ["blue", "red"] }

    EmptyState { visible: !page.listed; icon: "home"; text: "还没有住宅"; hint: "点右上角的加号，一键添加" }

    // The house and its weather, centred between the title bar and the buttons. A tall screen draws the
    // ring larger.
    Item {
        id: house

        readonly property int ringSize: Math.max(472, Math.min(560, page.bodyHeight - 712))

        y: Math.max(0, Math.floor((page.bodyHeight - height) / 2))
        width: page.width
        height: names.y + 184 + 260
        visible: page.listed

        Widget { name: "sky"; width: page.width; height: house.ringSize + 8 }

        Ring {
            id: ring

            name: "ratioImage"
            x: (page.width - width) / 2
            y: Theme.gap
            size: house.ringSize
            startAngle: -135
            sweep: 270
            tint: warmth.page === "red" ? Theme.heat : Theme.cool
        }

        IconDisc {
            name: "districtLoader"
            x: (page.width - width) / 2
            y: ring.y + (ring.height - height) / 2
            size: Math.round(house.ringSize * 280 / 472)
        }

        List {
            id: names

            name: "textList"
            y: ring.y + ring.height - 56
            width: page.width
            height: 180
            horizontal: true
            snap: true

            delegate: Widget {
                width: 250

                Headline {
                    name: "title"
                    x: -15
                    width: 280
                    height: 70
                    centered: true
                    transformOrigin: Item.Top
                    color: y < 72 ? Theme.text : Theme.secondary
                }
            }
        }

        WeatherCard { name: "bottom"; x: Theme.margin; y: names.y + 184 }
    }

    footer: Cells {
        visible: page.listed

        SecondaryButton { name: "editButton"; icon: "edit"; title: "重命名" }
        DangerButton { name: "deleteButton"; icon: "delete_outline"; title: "删除" }
    }
}
