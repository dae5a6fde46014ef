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

    // Qt's web view, once it is made; untyped, since its module loads only then.
    readonly property var _view: frame.item
    readonly property bool canGoBack: _view ? _view.canGoBack : false
    readonly property bool canGoForward: _view ? _view.canGoForward : false
    readonly property string address: _view ? _view.url.toString() : ""

    // What `pageEvent` is about: "started", "finished" or "message", and the address.
    property string eventKind
    property string eventUrl

    signal pageEvent()

    // Makes Qt's web view, and the engine's view inside it, before the first page loads.
    function prepare() {
        frame.active = true;
        void _view.loading;
    }
    // The code has read the address, and hands it over as it read it.
    function load(url) {
        prepare();
        _view.url = url;
    }
    function reload() {
        if (_view) _view.reload();
    }
    function goBack() {
        if (_view) _view.goBack();
    }
    function goForward() {
        if (_view) _view.goForward();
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

    // How much larger than the frame's own units a pixel of the window is: the stage's scale. The binding
    // reads every item above, so that it follows a scale or a parent that changes.
    readonly property real _scale: {
        let scale = 1;
        for (let item = root; item; item = item.parent)
            scale *= item.scale;
        return scale > 0 ? scale : 1;
    }

    // Qt's web view sizes the engine's view inside it by its own size on the window, in the frame's units, so
    // that a stage scaled to the window would scale the page twice: it is made smaller by the stage's scale.
    Loader {
        id: frame

        width: parent.width / root._scale
        height: parent.height / root._scale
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
                    root._view.stop();
                    root.report("message", url);
                }
                return;
            }
            root.report(request.status === 0 ? "started" : "finished", url);
        }
    }
}
