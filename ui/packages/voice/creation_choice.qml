// Which kind of automation to create.
import QtQuick
import Kit

ScrollPage {
    title: "添加指令"
    backName: "backButton"

    Block {
        name: "list"
        spacing: Theme.smallGap

        ListRow {
            name: "addStudy"; disc: true; icon: "icon:record_voice_over/accent"
            title: "语音指令"; subtitle: "说一句自己定的话，执行一串动作"
        }
        ListRow {
            name: "addScene"; disc: true; icon: "icon:auto_awesome/openings"
            title: "场景"; subtitle: "为回家、出门、晚安安排好动作"
        }
        ListRow {
            name: "addSkill"; disc: true; icon: "icon:bolt/light"
            title: "技能"; subtitle: "设备状态或天气变化时自动执行"
        }
        ListRow {
            name: "addBodySensor"; disc: true; icon: "icon:directions_walk/air"
            title: "人体传感器联动"; subtitle: "有人经过或离开时自动执行"
        }
    }
}
