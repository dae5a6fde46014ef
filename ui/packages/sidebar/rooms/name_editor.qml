// Names a floor or a room.
import Kit

NamePage {}
