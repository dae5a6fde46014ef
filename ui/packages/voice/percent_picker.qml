// A percentage for an instruction such as a light's brightness.
import QtQuick
import Kit

FormPage {
    title: "设置百分比"
    backName: "back"

    Controller { name: "c1"; count: 1 }

    Card {
        padding: 40

        Figure { value: Math.round(slider.value); unit: "%"; captionName: "instName" }
        SliderBar { id: slider; name: "slider"; value: 50; wholeNumbers: true }
        Cells {
            Note { name: "minstr" }
            Note { name: "maxstr"; horizontalAlignment: Text.AlignRight }
        }
    }
}
