// A message to acknowledge or, with a cancel button, a question.
import QtQuick
import Kit

Dialog {
    title: "提示"
}
