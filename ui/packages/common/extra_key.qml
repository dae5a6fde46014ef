// One of a device's extra keys.
import QtQuick
import Kit

Key {}
