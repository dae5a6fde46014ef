// The infrared appliances that a speaker can control.
import QtQuick
import Kit

Sheet {
    title: "添加红外家电"
    cancelName: "btn_cancle"
    color: Theme.page

    Cells {
        columns: 4
        spacing: Theme.smallGap

        Key { name: "Air"; icon: "icon:ac_unit/cool"; title: "空调"; tinted: true }
        Key { name: "TV"; icon: "icon:tv/accent"; title: "电视"; tinted: true }
        Key { name: "settopbox"; icon: "icon:dvr/accent"; title: "机顶盒"; tinted: true }
        Key { name: "box"; icon: "icon:connected_tv/accent"; title: "电视盒子"; tinted: true }
        Key { name: "Projector"; icon: "icon:videocam/accent"; title: "投影仪"; tinted: true }
        Key { name: "DVD"; icon: "icon:album/accent"; title: "DVD"; tinted: true }
        Key { name: "powerAmplifier"; icon: "icon:speaker_group/accent"; title: "功放"; tinted: true }
        Key { name: "camera"; icon: "icon:photo_camera/accent"; title: "单反相机"; tinted: true }
        Key { name: "fanner"; icon: "icon:wind_power/air"; title: "风扇"; tinted: true }
        Key { name: "aircleaner"; icon: "icon:air/air"; title: "净化器"; tinted: true }
        Key { name: "heater"; icon: "icon:water_drop/heat"; title: "热水器"; tinted: true }
        Key { name: "addlight"; icon: "icon:lightbulb/light"; title: "灯"; tinted: true }
        Key { name: "chuanglian"; icon: "icon:curtains/openings"; title: "窗帘"; tinted: true }
        Key { name: "liangyijia"; icon: "icon:checkroom/air"; title: "晾衣架"; tinted: true }
    }
}
