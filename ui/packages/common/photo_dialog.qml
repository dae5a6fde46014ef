// Where a new picture of the user comes from: the camera or the gallery.
import QtQuick
import Kit

Sheet {
    title: "更换头像"
    cancelName: "btnClose"

    RowCard {
        ListRow { name: "btnCapture"; icon: "photo_camera"; title: "拍照"; accessory: "" }
        ListRow { name: "btnPick"; icon: "photo_library"; title: "从相册选择"; accessory: "" }
    }
    SecondaryButton { name: "btnBack"; title: "取消" }
}
