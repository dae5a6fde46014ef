import Kit

NamePage {}
