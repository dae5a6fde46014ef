// The platform's web view inside a WebFrame, made only when that frame loads its first page.
import QtWebView

WebView {
}
