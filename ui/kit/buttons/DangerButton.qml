// A pill that deletes, unbinds or signs out.
import QtQuick
import Kit

SecondaryButton {
    tint: Theme.fault
}
