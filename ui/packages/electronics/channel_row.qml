// A television channel: its number and its name.
import QtQuick
import Kit

Key {}
