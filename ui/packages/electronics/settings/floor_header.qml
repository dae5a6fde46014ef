// A floor's name above its rooms.
import QtQuick
import Kit

SectionHeader { name: "title" }
