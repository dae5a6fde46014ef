// The scenes that the server offers.
import QtQuick
import Kit

ListPage {
    title: "选择场景"
    backName: "backButton"
    delegate: ListRow { disc: true; icon: "icon:auto_awesome/openings" }
}
