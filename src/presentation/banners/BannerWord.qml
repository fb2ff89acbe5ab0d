import QtQuick
import Tolvane

// A banner's word picture: heavy display letters in gold or saffron with a thick ink outline, drawn through
// the kit's effect so that the banners can sweep a shine over it and burn its ghosts. A ghost copy is an
// echo of its word: pale, unoutlined and faint, so that where it crosses the words they stay readable.
Effects {
    id: word

    property string word
    property string look: "gold"
    property bool ghost: false
    property real letterSize: 150

    width: 900
    height: letterSize * 1.5
    shineWidth: 0.18

    Label {
        anchors.fill: parent
        text: word.word
        font: "display"
        size: word.letterSize
        color: word.ghost ? Theme.parchment : word.look === "raid" ? Theme.saffronLight : Theme.gold
        opacity: word.ghost ? 0.35 : 1
        outline: !word.ghost
        outlineColor: Theme.ink
        fit: true
    }
}
