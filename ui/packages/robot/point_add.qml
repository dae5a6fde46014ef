// A new point for a robot: its name, and where it lies as the robot's map gives it.
import QtQuick
import Kit

FormPage {
    title: "添加定位点"
    backName: "back_btn"
    mainName: "btn_ok"
    mainText: "添加"

    TextField { name: "name"; label: "名称"; prompt: "例如：沙发"; clearable: true }
    TextField { name: "x_name"; label: "X 坐标"; prompt: "例如：2.4" }
    TextField { name: "y_name"; label: "Y 坐标"; prompt: "例如：1.1" }
    TextField { name: "z_name"; label: "朝向"; prompt: "例如：90" }
    Note { text: "坐标和朝向可在机器人的地图上查看，按原样保存。" }
}
