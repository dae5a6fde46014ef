// A web page inside the app. Qt's web view is loaded when the first page opens, so that start-up pays nothing.
import QtQuick

Item {
    id: root

    readonly property string primitive: "web"
    property string name
    // The page takes the pointer as it comes, to scroll, select and press as a browser does.
    property bool rawInput: true
    // Addresses of these schemes are messages of the page to the app, and are not loaded.
    property var schemes: []

    readonly property bool canGoBack: frame.item ? frame.item.canGoBack : false
    readonly property bool canGoForward: frame.item ? frame.item.canGoForward : false
    readonly property string address: frame.item ? frame.item.url.toString() : ""

    // What `pageEvent` is about: "started", "finished" or "message", and the address.
    property string eventKind
    property string eventUrl

    signal pageEvent()

    function load(url) {
        frame.active = true;
        frame.item.url = url;
    }
    function reload() {
        if (frame.item) frame.item.reload();
    }
    function goBack() {
        if (frame.item) frame.item.goBack();
    }
    function goForward() {
        if (frame.item) frame.item.goForward();
    }
    function report(kind, url) {
        eventKind = kind;
        eventUrl = url;
        pageEvent();
    }
    function isMessage(url) {
        const colon = url.indexOf(":");
        return colon > 0 && schemes.indexOf(url.slice(0, colon).toLowerCase()) >= 0;
    }

    Loader {
        id: frame

        anchors.fill: parent
        active: false
        source: Qt.resolvedUrl("WebFrameView.qml")
    }

    Connections {
        target: frame.item

        // 0 started, 2 succeeded, 3 failed. A message's address goes no further than its start.
        function onLoadingChanged(request) {
            const url = request.url.toString();
            if (root.isMessage(url)) {
                if (request.status === 0) {
                    frame.item.stop();
                    root.report("message", url);
                }
                return;
            }
            root.report(request.status === 0 ? "started" : "finished", url);
        }
    }
}
