// A key place that no learnt key fills yet.
import QtQuick
import Kit

Key {
    icon: "add"
    title: "待学习"
    tint: Theme.off
    enabled: false
}
