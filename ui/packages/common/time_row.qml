// A row of the wheels of a time of day.
import QtQuick
import Kit

WheelRow {}
