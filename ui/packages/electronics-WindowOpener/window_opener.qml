// A window opener.
import QtQuick
import Kit

WindowOpenerPage {}
