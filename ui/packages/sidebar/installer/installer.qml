// For the installer: every V2 unit and Wi-Fi radio bridge of the home with its signal, floor by floor, and the
// Wi-Fi channels that suit the home.
import QtQuick
import Kit

ListPage {
    title: "安装调试"
    listName: "tableview"
    emptyIcon: "wifi_find"
    emptyText: "没有需要检查信号的设备"
    emptyHint: "V2 控制单元和 Wi-Fi 射频转发器会列在这里"
    empty.visible: list.count === 0

    HouseHeading {}

    Notice {
        icon: "tips_and_updates"
        textName: "text_suggest"
        text: "正在获取 WIFI 信道配置建议……"
    }
}
