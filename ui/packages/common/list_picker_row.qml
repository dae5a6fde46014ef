// An entry of the list picker.
import QtQuick
import Kit

WheelRow {}
