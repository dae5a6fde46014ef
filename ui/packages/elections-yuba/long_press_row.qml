// One long press that a custom key can answer: free, chosen, or taken by another key.
import QtQuick
import Kit

ListRow {
    id: root

    accessory: "radio"
    on: c1.page === "current"
    subtitle: c1.page === "taken" ? "已绑定其他自定义按键" : ""
    titleColor: c1.page === "taken" ? Theme.hint : Theme.text

    Controller { id: c1; name: "c1"; pages: ["free", "current", "taken"] }
}
