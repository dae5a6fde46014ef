// A device's settings: who it is and where, its versions and signal, and the rows of its kind. The code
// shows the rows of the device's layout and hides the others.
import QtQuick
import Kit

ScrollPage {
    title: "设备信息"
    footer: DangerButton { name: "btn_delete"; title: "删除设备" }

    // The body, all but the title bar: a speaker's is drawn a little smaller.
    Stack {
        name: "n85"
        width: parent.width

        // The layouts, one for each kind of device.
        Controller {
            name: "c1"
            pages: ["appliance", "light", "masterLight", "slaveLight", "speaker", "bridge", "zigbee", "lightV2",
                "baiduSpeaker", "lock", "bathHeater", "ductedAir", "bed", "wifiDevice"]
        }

        DeviceHeading {}

        RowCard {
            ListRow { name: "btn_devicename"; icon: "edit"; title: "设备名称" }
            ListRow { name: "btn_devicePosition"; icon: "sell"; title: "房间标签"; valueName: "status" }
            ListRow { name: "btn_pinpai"; icon: "badge"; title: "品牌"; valueName: "status"; accessory: ""; tappable: false }
            ListRow { name: "deviccetype"; icon: "category"; title: "设备类型"; valueName: "status" }
            ListRow { name: "equipmentType"; icon: "qr_code_2"; title: "产品型号"; valueName: "status"; accessory: ""; tappable: false }
            ListRow { name: "btn_parent"; icon: "account_tree"; title: "父子设备"; valueName: "status" }
        }

        RowCard {
            ListRow { name: "hw"; icon: "school"; title: "学习按键" }
            ListRow { name: "devicelight"; icon: "tune"; title: "灯光编辑" }
            ListRow { name: "btn_list"; icon: "link"; title: "主副控绑定"; valueName: "status" }
            ListRow { name: "btn_unbindlight"; icon: "link_off"; title: "全部解绑"; titleColor: Theme.fault }
            ListRow { name: "fuckoff"; icon: "bedtime"; title: "免打扰"; valueName: "status" }
            ListRow { name: "n84"; icon: "record_voice_over"; title: "单次唤醒"; valueName: "status" }
            ListRow { name: "btn_bluetooth"; icon: "bluetooth"; title: "蓝牙音源" }
            ListRow { name: "btn_setpwd"; icon: "password"; title: "密码管理" }
            ListRow { name: "btn_alonepwd"; icon: "lock"; title: "开锁需验证密码"; valueName: "status" }
            ListRow { name: "btn_repair"; icon: "build"; title: "门锁维护" }
            ListRow { name: "btn_Temperature"; icon: "device_thermostat"; title: "目标温度"; valueName: "status" }
            ListRow { name: "btn_dianji"; icon: "settings_input_component"; title: "电机类型"; valueName: "status" }
            ListRow { name: "btn_swingwind"; icon: "air"; title: "摆页类型"; valueName: "status" }
            ListRow { name: "btn_timer"; icon: "timer"; title: "定时" }
            ListRow { name: "btn_leftSub"; icon: "single_bed"; title: "左侧配置" }
            ListRow { name: "btn_rightSub"; icon: "single_bed"; title: "右侧配置" }
        }

        RowCard {
            VersionRow { name: "n76"; title: "音箱版本" }
            VersionRow { name: "currentVersion"; title: "射频固件版本" }
            VersionRow { name: "currentWIFIVersion"; title: "射频Wi-Fi版本" }
            SignalRow {}
            ListRow { name: "btn_wifi"; icon: "wifi"; title: "重新配网" }
        }
    }
}
