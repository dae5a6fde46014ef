// A window opener of the store-review home.
import QtQuick
import Kit

WindowOpenerPage {}
