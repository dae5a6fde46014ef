// A 485 bridge's serial settings, each chosen from what the server offers for the model.
import QtQuick
import Kit

ScrollPage {
    title: "串口设置"
    backName: "back"
    mainName: "addBtn"
    mainText: "保存"
    spacing: Theme.smallGap

    Illustration { icon: "settings_ethernet"; height: Theme.formIllustrationHeight }

    Note { text: "设置需与中央空调网关的串口参数一致，保存后翻译器按新参数通信"; centered: true; width: parent.width }

    RowCard {
        FormRow { icon: "speed"; title: "波特率"; Select { name: "Baudrate"; title: "请选择"; width: 240 } }
        FormRow { icon: "data_object"; title: "数据位"; Select { name: "datalength"; title: "请选择"; width: 240 } }
        FormRow { icon: "more_horiz"; title: "停止位"; Select { name: "stopmark"; title: "请选择"; width: 240 } }
        FormRow { icon: "fact_check"; title: "校验位"; Select { name: "datacheck"; title: "请选择"; width: 240 } }
    }

    Note { text: "校验位：0 无校验，1 奇校验，2 偶校验"; width: parent.width }
}
