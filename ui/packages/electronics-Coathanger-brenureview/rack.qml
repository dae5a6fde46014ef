// The drying rack of the store-review demo, which looks as the learnt-code rack does.
import QtQuick
import Kit

RackPage {}
