// A named moment of a Motion, on which the code can set a hook.
import QtQuick

ScriptAction {
    id: root

    property string name

    signal reached

    script: root.reached()
}
