// The remote of a water heater.
import QtQuick
import Kit

RemotePage {
    id: page

    title: "热水器"

    Controller { id: c1; name: "c1"; pages: ["keys", "trial", "extra"] }

    Stack {
        visible: c1.page !== "extra"
        spreadTo: page.room - Theme.smallGap
        maxSpacing: 72

        Hero { height: page.trial ? 300 : 440; icon: "shower"; tint: Theme.heat; caption: "热水" }
        Stepper { minusName: "downButton"; plusName: "upButton"; value: "水温"; caption: "调节温度"; tint: Theme.heat }
        PowerKey { name: "switchButton"; title: "电源"; tint: Theme.heat }
        ListRow { name: "extraButton"; icon: "apps"; title: "更多按键" }
    }
    KeySheet { name: "comList"; visible: c1.page === "extra"; height: page.room }
}
