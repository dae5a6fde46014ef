// A row of the wheels of the speaker's quiet hours.
import QtQuick
import Kit

WheelRow {}
