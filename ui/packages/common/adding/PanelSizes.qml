// A key for each size of switch panel.
import QtQuick
import Kit

KeyGrid {
    Key { name: "lightBtn1"; icon: "looks_one"; title: "单键面板"; tint: Theme.light; tinted: true }
    Key { name: "lightBtn2"; icon: "looks_two"; title: "双键面板"; tint: Theme.light; tinted: true }
    Key { name: "lightBtn3"; icon: "looks_3"; title: "三键面板"; tint: Theme.light; tinted: true }
}
