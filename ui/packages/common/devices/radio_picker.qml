// The kinds of radio device that a bridge can carry. Each edition's page shows the kinds that it sells.
import QtQuick
import Kit

Sheet {
    id: root

    title: "添加射频设备"
    cancelName: "btn_cancle"
    color: Theme.page
    spacing: Theme.smallGap

    Controller {
        id: c1

        name: "c1"
        // "general" serves every edition that has no page of its own.
        pages: ["general", "ravendo", "bath1", "bath2", "bath3", "plumera", "quenlor"]
    }

    readonly property bool _bath: c1.page.startsWith("bath")

    Note { text: "先选择设备类型，再按页面提示学习它的遥控器"; centered: true; width: parent?.width ?? Theme.contentWidth }
    Cells {
        columns: 3

        Key { name: "Window"; icon: "icon:curtains/openings"; title: "窗帘"; tinted: true }
        Key { name: "hander"; icon: "icon:checkroom/air"; title: "晾衣架"; tinted: true }
        Key { name: "windowOpener"; icon: "icon:window/openings"; title: "开窗器"; tinted: true }
        Key {
            name: "TheatreCurtain"; icon: "icon:roller_shades/openings"; title: "影院幕布"; tinted: true
            visible: !root._bath
        }
        Key {
            name: "Door"; icon: "icon:door_sliding/openings"; title: "电动门"; tinted: true
            visible: c1.page === "general" || c1.page === "ravendo"
        }
        Key {
            name: "customeDevice"; icon: "icon:tune/accent"; title: "自定义设备"; tinted: true
            visible: !root._bath
        }
        Key {
            name: "ravendo"; icon: "icon:bed/openings"; title: "智能床"; tinted: true
            visible: c1.page === "ravendo"
        }
    }
}
