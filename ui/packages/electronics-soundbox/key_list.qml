// The keys of a device whose infrared codes are learnt.
import QtQuick
import Kit

ListPage {
    title: "红外学习"
    backName: "back"

    Notice { icon: "settings_remote"; text: "准备好原装遥控器，逐个学习想在手机上使用的按键" }
}
