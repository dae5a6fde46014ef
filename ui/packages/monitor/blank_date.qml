// The empty place of a day in the record's row of dates.
import Kit

Widget {
    width: 150
}
