// A key in the list of codes.
import QtQuick
import Kit

LearntKeyRow {}
