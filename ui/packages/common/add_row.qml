// The last row of a list of automations.
import QtQuick
import Kit

AddRow {}
