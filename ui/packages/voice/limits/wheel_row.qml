// A row of the wheels of times and delays.
import QtQuick
import Kit

WheelRow {}
