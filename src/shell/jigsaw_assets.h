#pragma once
// What the hub's loader needs of the jigsaw mode to load its puzzles by address and release them around a
// match, and no more. The jigsaw mode fills it when the program starts; while it is empty nothing loads.
#include <QString>
#include <functional>

struct JigsawAssetLink {
    std::function<void()> clearLoaded;                 // empties the reader's loaded puzzles
    std::function<bool(const QString& address)> load;  // loads one puzzle into the reader; false on failure
    std::function<void()> clearAll;                    // empties the loaded and the runtime puzzles
    std::function<void()> read;                        // re-reads the table with the player's wins

    static JigsawAssetLink& Get() {
        static JigsawAssetLink link;
        return link;
    }
};
