// Picks the residential community of the home, or leads to adding one.
import Kit

AreaPage {
    title: "选择小区"
    secondName: "add"
    secondText: "找不到？手动添加小区"
    emptyIcon: "apartment"
    emptyText: "没有找到小区"
}
