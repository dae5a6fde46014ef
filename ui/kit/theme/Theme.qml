// Every colour, size and duration of the app. Lengths are stage units: the stage is 750 wide.
pragma Singleton
import QtQuick

QtObject {
    // Surfaces
    readonly property color page: "#f3f5f8"
    readonly property color card: "#ffffff"
    readonly property color track: "#e1e5eb"
    readonly property color trackStrong: "#c3cad4"
    readonly property color scrim: "#66161b22"
    readonly property color toast: "#e6161b22"
    // The pale ground of the row that ends a list and adds to it.
    readonly property color addGround: "#141668dc"
    // Invisible, and the ends from which white and a shade fade in.
    readonly property color clear: "#00ffffff"
    readonly property color clearShade: "#007b8591"

    // Text
    readonly property color text: "#161b22"
    readonly property color secondary: "#5c6673"
    readonly property color hint: "#8b95a1"
    readonly property color inverse: "#ffffff"
    // Texts whose colours the system has always had.
    readonly property color ink: "#1b1b4e"       // the chosen row of a wheel, a typed sentence
    readonly property color inkFaint: "#8a8aa4"  // the other rows of a wheel
    readonly property color grey: "#808080"      // a sentence not yet typed
    readonly property color reply: "#666666"     // what the assistant says
    readonly property color link: "#3a67cc"      // an answer of the assistant that opens a page

    // Meaning
    readonly property color accent: "#1668dc"
    readonly property color light: "#b96a00"
    readonly property color heat: "#d9480f"
    readonly property color cool: "#1479c9"
    readonly property color air: "#0b8577"
    readonly property color openings: "#7048c8"
    readonly property color good: "#1f8a4c"
    readonly property color fault: "#d03028"
    readonly property color off: "#7b8591"

    // Type
    readonly property string font: "Domovane Sans"
    readonly property string iconFont: "Material Icons"
    readonly property int captionSize: 24
    readonly property int noteSize: 28
    readonly property int bodySize: 30
    readonly property int titleSize: 34
    readonly property int headlineSize: 44
    readonly property int figureSize: 64
    readonly property int heroSize: 144

    // Space
    readonly property int stageWidth: 750
    readonly property int stageHeight: 1334
    readonly property int margin: 32
    readonly property int contentWidth: stageWidth - 2 * margin
    readonly property int smallGap: 16
    readonly property int gap: 24
    readonly property int radius: 28
    readonly property int smallRadius: 20
    readonly property int sheetRadius: 36
    readonly property int line: 2
    readonly property int touch: 88
    readonly property int iconSize: 48
    readonly property int discSize: 88
    readonly property int rowHeight: 112
    readonly property int tallRowHeight: 124
    readonly property int buttonHeight: 96
    readonly property int keyHeight: 196
    readonly property int wheelRowHeight: 80
    readonly property int tabBarHeight: 128
    // Sizes that several screens give the same kind of thing.
    readonly property int smallIconSize: 36            // a glyph beside a line of words, or the one that clears a field
    readonly property int actionIconSize: 40           // the glyph of a small key at the end of a row
    readonly property int smallKeySize: 72             // a glyph's key within a row or a field
    readonly property int avatarSize: 72               // a face beside a line of chat
    readonly property int bigKeySize: 168              // the large round key of a lamp or of the microphone
    readonly property int remotePadSize: 440           // a remote's direction pad among a board of keys
    readonly property int illustrationHeight: 300      // the picture of a step that asks a question
    readonly property int formIllustrationHeight: 240  // the picture above an account's form
    readonly property int stepIllustrationHeight: 260  // a set-up step's picture above a form or a list of checks
    readonly property int tileHeight: 184              // a room's tile, and the strip of them
    readonly property int narrowButtonWidth: 360       // a pill that stands alone on a wide card

    // A screen is this much taller than the stage. A page hides the surplus above the top edge, a
    // pop-up below the bottom edge.
    readonly property int statusBar: 40
    // Where the title bar ends within a page: 128 on the stage.
    readonly property int barBottom: statusBar + 128

    // Motion and state
    readonly property int quick: 150
    readonly property real disabledOpacity: 0.4

    readonly property var _tints: ({
        accent, light, heat, cool, air, openings, good, fault, off, text, secondary, inverse
    })

    // The colour that tables and icon addresses call `name`.
    function tint(name: string): color {
        if (name in _tints)
            return _tints[name];
        console.warn(`unknown tint "${name}"`);
        return accent;
    }

    // What a screen reader calls a glyph given by name or address, for a control that has no words: its word
    // here ("添加" for "icon:add/light"), else the glyph's own name, nothing for a picture.
    function glyphName(icon: string): string {
        const glyph = /^(?:icon:)?([a-z0-9_]+)(?:\/\w+)?$/.exec(icon);
        return !glyph ? "" : glyph[1] in _glyphWords ? _glyphWords[glyph[1]] : glyph[1];
    }

    // The words for the glyphs that stand alone on a key, a bar's button or a tab.
    readonly property var _glyphWords: ({
        "account_circle": "账户",
        "add": "添加",
        "arrow_back_ios_new": "返回",
        "close": "关闭",
        "delete": "删除",
        "delete_outline": "删除",
        "edit": "编辑",
        "help_outline": "帮助",
        "keyboard_arrow_down": "下",
        "keyboard_arrow_left": "左",
        "keyboard_arrow_right": "右",
        "keyboard_arrow_up": "上",
        "menu": "菜单",
        "mic": "语音",
        "more_horiz": "更多",
        "more_vert": "更多",
        "pause": "暂停",
        "play_arrow": "播放",
        "power_settings_new": "电源",
        "refresh": "刷新",
        "remove": "减少",
        "search": "搜索",
        "settings": "设置",
        "share": "分享",
        "stop": "停止"
    })

    // The pale ground on which a glyph of this colour stands.
    function wash(tint: color): color {
        return Qt.rgba(tint.r, tint.g, tint.b, 0.13);
    }

    // The colour of a surface while a finger is on it.
    function press(surface: color, pressed: bool): color {
        if (!pressed)
            return surface;
        return surface.a < 1 ? Qt.rgba(surface.r, surface.g, surface.b, surface.a + 0.13)
                             : Qt.tint(surface, "#1f2b3f5c");
    }
}
