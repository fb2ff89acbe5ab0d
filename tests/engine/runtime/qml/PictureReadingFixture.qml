import QtQuick
import Tolvane

// Large pictures decoded beside the frames, as the map's chart, the story book's page and leaf and the tips'
// rays are. `turn` moves every picture on to another source and shows or hides some, while reads are under way.
Item {
    id: fixture

    anchors.fill: parent

    property int turn: 0
    property int count: 8
    property real side: 1200
    readonly property var sources: ["art/menus/world_map", "art/story/book_page", "art/story/page_leaf",
        "art/shell/shine_rays"]
    readonly property bool allRead: {
        for (let i = 0; i < pictures.count; ++i) {
            const picture = pictures.itemAt(i);
            if (!picture || picture.status !== Image.Ready)
                return false;
        }
        return pictures.count > 0;
    }

    Repeater {
        id: pictures

        model: fixture.count

        Picture {
            width: fixture.side
            height: fixture.side
            asynchronous: true
            source: fixture.sources[(index + fixture.turn) % fixture.sources.length]
            visible: (index + fixture.turn) % 3 !== 0
        }
    }
}
