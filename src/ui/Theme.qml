pragma Singleton
import QtQuick

// The kit's one source of colour, type, spacing and timing. Sizes are canvas units (the canvas is 1080 wide).
QtObject {
    id: theme

    // Palette: the toy theatre's paints.
    readonly property color indigo: "#1B1440"
    readonly property color indigoLight: "#3A2D78"
    readonly property color maroon: "#6E1423"
    readonly property color maroonLight: "#A3273A"
    readonly property color saffron: "#F29E1F"
    readonly property color saffronLight: "#FFC65A"
    readonly property color saffronDark: "#B8650C"
    readonly property color gold: "#F6D06F"
    readonly property color goldLight: "#FFF0B8"
    readonly property color goldDark: "#B8862B"
    readonly property color parchment: "#F7EBCF"
    readonly property color parchmentDark: "#E3CE9F"
    readonly property color peacock: "#0E8C8C"
    readonly property color peacockLight: "#26B8AE"
    readonly property color peacockDark: "#07585E"
    readonly property color leaf: "#4C9A3F"
    readonly property color leafLight: "#7CC45E"
    readonly property color ink: "#2A1608"
    readonly property color inkSoft: "#5C3A1E"
    readonly property color ash: "#8E8579"
    readonly property color ashLight: "#B9B1A4"
    readonly property color white: "#FFFDF6"

    // Type: Vollkorn heavy for titles and numbers, in the game's copy whose figures are lining (an old-style
    // 1 reads as I); Lato for the rest. Devanagari is set in Lohit Devanagari (see styled_text.js); emoji fall
    // back through the system's font matching to Noto Color Emoji.
    readonly property string displayFamily: "Tolvane Display"
    readonly property int displayWeight: Font.Black
    readonly property string textFamily: "Lato"
    readonly property int textWeight: Font.Bold

    // Named text sizes; none is under 30 canvas units, so text stays readable at arm's length.
    readonly property int minimumTextSize: 30
    readonly property var textSizes: ({
            "title": 104,
            "heading": 68,
            "number": 60,
            "body": 46,
            "small": 36
        })

    // Screen pixels per canvas unit, set by the window that holds the canvas; pictures render at this scale.
    property real renderScale: 1

    // Spacing and shapes.
    readonly property int gap: 24
    readonly property int gapSmall: 12
    readonly property int gapLarge: 48
    readonly property int margin: 60
    readonly property int radius: 28
    readonly property int outlineWidth: 6
    readonly property int touchMinimum: 120
    readonly property int buttonHeight: 150

    // Durations in milliseconds; QML animations in the kit are decoration only.
    readonly property int quick: 90
    readonly property int normal: 200
    readonly property int slow: 450

    // The ways a Picture can fill, in the order its shader numbers them.
    readonly property list<string> fillMethods: ["none", "horizontal", "vertical", "radial"]

    // Sound and haptics leave the kit here: the audio engine connects to this one signal.
    readonly property string tapSound: "sound/ui/tap"
    readonly property string toggleSound: "sound/ui/toggle"
    signal soundRequested(string clip)

    function playSound(clip) {
        if (clip && clip.length > 0)
            soundRequested(clip);
    }

    // The pixel size of a named size or of a number of canvas units, never under the minimum.
    function textSize(size) {
        const named = textSizes[size];
        const units = named !== undefined ? named : Number(size);
        return isNaN(units) ? textSizes.body : Math.max(minimumTextSize, Math.round(units));
    }

    // The URL of an asset address ("art/icons/coin"); an address with an extension or a scheme is kept.
    function assetUrl(address, extension) {
        if (!address || address.length === 0)
            return "";
        if (/^[a-z]+:/.test(address))
            return address;
        const hasExtension = /\.[A-Za-z0-9]+$/.test(address);
        return Qt.resolvedUrl("../../assets/" + address + (hasExtension ? "" : extension));
    }

    // The baked form of a kit shader, found beside the templates in the content folder.
    function shaderUrl(name) {
        return Qt.resolvedUrl("../../shaders/" + name + ".frag.qsb");
    }

    // False when any kit Group above the item is not interactable. Reads each ancestor's properties, so a
    // binding that calls it follows re-parenting and every group's flag.
    function groupsAllow(item) {
        for (let node = item ? item.parent : null; node; node = node.parent) {
            if (node.kitGroup === true && node.interactable === false)
                return false;
        }
        return true;
    }

    // The window's points across one unit of the item: the scales of the item and all its ancestors (the
    // canvas is scaled to fit the window). A binding that calls it follows every scale and re-parenting. An
    // offscreen view or layer sized by it draws at the screen's own resolution rather than the canvas's (Qt
    // multiplies in the device's pixel ratio).
    function pixelsPerUnit(item) {
        let scale = 1
        for (let node = item; node; node = node.parent)
            scale *= node.scale
        return scale
    }

    // Greys a colour for the disabled look, keeping its lightness.
    function greyed(c) {
        const l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        return Qt.rgba(l * 0.9 + 0.05, l * 0.9 + 0.05, l * 0.88 + 0.05, c.a);
    }
}
