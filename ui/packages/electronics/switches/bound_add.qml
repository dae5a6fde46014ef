// The row that ends a binding list and adds a partner to it.
import QtQuick
import Kit

AddRow {}
