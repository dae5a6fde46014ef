// A row of the timer's wheels.
import QtQuick
import Kit

WheelRow {}
