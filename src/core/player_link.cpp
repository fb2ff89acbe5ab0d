/*
 * Sends settings reads and writes to the installed functions, or to one process-wide copy in
 * memory while there are none.
 */
#include "core/player_link.h"

namespace {

struct Link {
    std::function<CorePlayerSettings()> reader;
    std::function<void(const CorePlayerSettings&)> writer;
    CorePlayerSettings memory;
};

Link& TheLink() {
    static Link link;
    return link;
}

}  // namespace

CorePlayerSettings PlayerLink::Read() {
    const Link& link = TheLink();
    return link.reader ? link.reader() : link.memory;
}

void PlayerLink::Write(const CorePlayerSettings& settings) {
    Link& link = TheLink();
    if (link.writer) {
        link.writer(settings);
        return;
    }
    // The assignment below replaces the whole struct, so the win count is saved and put back:
    // writing 9 wins over a stored 4 leaves 4.
    const int wins = link.memory.totalWins;
    link.memory = settings;
    link.memory.totalWins = wins;
}

void PlayerLink::Install(std::function<CorePlayerSettings()> reader,
                         std::function<void(const CorePlayerSettings&)> writer) {
    Link& link = TheLink();
    link.reader = std::move(reader);
    link.writer = std::move(writer);
    link.memory = {};
}
