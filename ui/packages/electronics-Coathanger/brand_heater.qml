// The bath heaters that are a bank of keys. The manifest says what each has.
import QtQuick
import Kit

HeaterPage {}
