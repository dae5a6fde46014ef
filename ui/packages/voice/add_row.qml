// The last row of an editor.
import QtQuick
import Kit

AddRow {
    title: "添加动作或限制"
}
