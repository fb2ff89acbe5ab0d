import QtQuick
import Tolvane

// A one-line field for what the player types (a name, a code). What is typed is always plain text.
Item {
    id: entry

    property alias text: input.text
    property string placeholder
    // The most characters the field takes; 0 takes any number.
    property int characterLimit: 0
    property bool interactable: true
    readonly property bool live: touch.live

    signal edited(string text)
    signal submitted(string text)

    implicitWidth: 600
    implicitHeight: Theme.touchMinimum + 10

    FieldFrame {
        anchors.fill: parent
        live: entry.live
        focused: input.activeFocus
    }

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        verticalAlignment: TextInput.AlignVCenter
        font.family: Theme.textFamily
        font.weight: Theme.textWeight
        font.pixelSize: Theme.textSize("body")
        color: Theme.ink
        selectionColor: Theme.saffron
        selectedTextColor: Theme.ink
        clip: true
        enabled: entry.live
        maximumLength: entry.characterLimit > 0 ? entry.characterLimit : 32767
        // A field that still holds its own prompt as text is selected whole, so that typing replaces it.
        onActiveFocusChanged: if (activeFocus && text.length > 0 && text === entry.placeholder)
            selectAll()
        onTextEdited: entry.edited(text)
        onAccepted: entry.submitted(text)
    }

    Label {
        anchors.fill: input
        visible: input.text.length === 0 && !input.activeFocus
        text: entry.placeholder
        plain: true
        color: Theme.ash
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.NoWrap
    }

    TouchArea {
        id: touch

        control: entry
        visible: !input.activeFocus
        onClicked: if (live)
            input.forceActiveFocus()
    }
}
