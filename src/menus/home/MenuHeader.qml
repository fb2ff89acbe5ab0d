import QtQuick
import Tolvane
import Tolvane.Engine

// The emblem of the arena chosen, in a gold ring, for the headers of the screens on the way into a match.
Item {
    id: header

    width: 190
    height: 190

    Behaviour {
        kind: "MenuHeader"
        property var arenaSprites: [
            {battlefield: "Dandak", headerSprite: "art/menus/arena_dandak"},
            {battlefield: "Himalaya", headerSprite: "art/menus/arena_himalaya"},
            {battlefield: "Ziruri", headerSprite: "art/menus/arena_ziruri"},
            {battlefield: "Dwarka", headerSprite: "art/menus/arena_dwarka"},
            {battlefield: "Thar", headerSprite: "art/menus/arena_thar"},
            {battlefield: "Dakkhan", headerSprite: "art/menus/arena_dakkhan"},
            {battlefield: "Kurukshetra", headerSprite: "art/menus/arena_kurukshetra"},
            {battlefield: "Devurod", headerSprite: "art/menus/arena_devurod"}
        ]
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.indigo
        border.color: Theme.gold
        border.width: 8
    }
    Picture {
        id: headerImage

        objectName: "arenaHeaderImage"
        anchors.centerIn: parent
        width: parent.width - 36
        height: parent.height - 36
    }
}
