// A curtain.
import QtQuick
import Kit

CurtainPage {}
