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

        // The picture takes what the keys leave.
        Hero { height: Math.max(300, Math.min(720, page.room - 560)); icon: "shower"; tint: Theme.heat; caption: "热水" }
        // The remote does not say how warm the water is, so the keys carry only their name, as a rocker's do.
        Stepper { minusName: "downButton"; plusName: "upButton"; caption: "水温"; tint: Theme.heat }
        PowerKey { name: "switchButton"; title: "电源"; tint: Theme.heat }
        ListRow { name: "extraButton"; icon: "apps"; title: "更多按键" }
    }
    KeySheet { name: "comList"; visible: c1.page === "extra"; height: page.room }
}
