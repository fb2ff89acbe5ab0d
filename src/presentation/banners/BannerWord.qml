import QtQuick
import Tolvane

// A banner's word picture: heavy display letters in gold or saffron with a thick ink outline, drawn through
// the kit's effect so that the banners can sweep a shine over it and burn its ghosts.
Effects {
    id: word

    property string word
    property string look: "gold"
    property real letterSize: 150

    width: 900
    height: letterSize * 1.5
    shineWidth: 0.18

    Label {
        anchors.fill: parent
        text: word.word
        font: "display"
        size: word.letterSize
        color: word.look === "raid" ? Theme.saffronLight : Theme.gold
        outline: true
        outlineColor: Theme.ink
        fit: true
    }
}
