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

    Item {
        y: (page.bodyHeight - 1040) / 3
        width: page.width
        visible: page.listed

        Widget { name: "sky"; width: page.width; height: 480 }

        Ring {
            name: "ratioImage"
            x: (page.width - width) / 2
            y: Theme.gap
            startAngle: -135
            sweep: 270
            tint: warmth.page === "red" ? Theme.heat : Theme.cool
        }

        IconDisc { name: "districtLoader"; x: (page.width - width) / 2; y: 120; size: 280 }

        List {
            name: "textList"
            y: 440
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

        WeatherCard { name: "bottom"; x: Theme.margin; y: 624 }

        Cells {
            x: Theme.margin
            y: 916
            width: Theme.contentWidth

            SecondaryButton { name: "editButton"; icon: "edit"; title: "重命名" }
            DangerButton { name: "deleteButton"; icon: "delete_outline"; title: "删除" }
        }
    }
}
