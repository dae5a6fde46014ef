// The scenes that the server offers.
import QtQuick
import Kit

ListPage {
    title: "选择场景"
    backName: "backButton"
    emptyIcon: "auto_awesome"
    emptyHint: "请稍后再来看看"
    delegate: ListRow { disc: true; icon: "icon:auto_awesome/openings" }
}
