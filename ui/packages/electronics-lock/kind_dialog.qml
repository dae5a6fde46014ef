// The kind of a new password: one without limits, one that opens a number of times, one for a period.
import QtQuick
import Kit

Sheet {
    title: "选择密码类型"
    cancelName: "btn_cancle"
    color: Theme.page

    RowCard {
        ListRow { name: "btn_normal"; icon: "icon:password/openings"; disc: true; title: "普通密码"; subtitle: "长期有效，不限次数" }
        ListRow { name: "btn_count"; icon: "icon:pin/openings"; disc: true; title: "次数密码"; subtitle: "开门指定次数后失效" }
        ListRow { name: "btn_time"; icon: "icon:schedule/openings"; disc: true; title: "时效密码"; subtitle: "只在设定的时间段内有效" }
    }
}
