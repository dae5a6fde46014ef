// A curtain of the store-review home.
import QtQuick
import Kit

CurtainPage {}
