import Kit

Widget {
    width: 150
}
