// A drying rack whose keys are named "n…". The manifest says which keys each model has.
import QtQuick
import Kit

RackPage {}
