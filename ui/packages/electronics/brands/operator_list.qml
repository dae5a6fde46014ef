// The television operators of the home's area.
import QtQuick
import Kit

ListPage {
    title: "选择运营商"
    row: "Item_选择品牌机顶盒按钮"

    Notice { text: "以下是您家所在地区的电视运营商，名称通常印在机顶盒或遥控器上。" }
}
