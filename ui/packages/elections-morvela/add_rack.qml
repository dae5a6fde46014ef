// The first page of adding a radio drying rack: which code its remote speaks.
import QtQuick
import Kit

ScrollPage {
    title: "添加晾衣架"

    Illustration { icon: "dry_cleaning"; tint: Theme.air; peer: "settings_remote" }
    Paragraph { centered: true; text: "请选择晾衣架遥控器的编码类型" }
    Note { centered: true; text: "编码类型印在遥控器背面或说明书上，选好后再选择晾衣架有的按键" }
    RowCard {
        ListRow { name: "duya"; icon: "settings_remote"; tint: Theme.air; title: "杜亚编码"; subtitle: "带照明" }
        ListRow { name: "zhongxin"; icon: "settings_remote"; tint: Theme.air; title: "中新编码"; subtitle: "带照明和电源" }
        ListRow { name: "falcaro"; icon: "settings_remote"; tint: Theme.air; title: "法卡罗编码"; subtitle: "带照明、童锁和电源" }
    }
}
