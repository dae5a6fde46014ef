// The last row of the timer list.
import QtQuick
import Kit

AddRow {
    title: "添加定时"
}
