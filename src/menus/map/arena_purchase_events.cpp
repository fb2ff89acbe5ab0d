/*
 * Maps an arena coin purchase to its analytics event name through a fixed table.
 * ArenaPurchaseEvent picks the row by arena and the column by kind of deal; LogPurchase sends the
 * result and treats an empty name as nothing to send.
 */
#include "menus/map/arena_purchase_events.h"

#include <array>

#include "core/engagement_manager.h"

namespace {

struct Events {
    const char* night;
    const char* repair;
    const char* buy;
};

// By Battlefield, Dandak first; Devurod's night is sold without an event.
constexpr std::array<Events, 8> kEvents = {{
    {"NightBuyDandak", "ArenaRepairedDandak", "ArenaBoughtDandak"},
    {"NightBuyHimalaya", "ArenaRepairedHimalaya", "ArenaBoughtHimalaya"},
    {"NightBuyZiruri", "ArenaRepairedZiruri", "ArenaBoughtZiruri"},
    {"NightBuyDwarka", "ArenaRepairedDwarka", "ArenaBoughtDwarka"},
    {"NightBuyThar", "ArenaRepairedThar", "ArenaBoughtThar"},
    {"NightBuyDakkhan", "ArenaRepairedDakkhan", "ArenaBoughtDakkhan"},
    {"NightBuyKurukshetra", "ArenaRepairedKurukshetra", "ArenaBoughtKurukshetra"},
    {"", "ArenaRepairedDevurod", "ArenaBoughtDevurod"},
}};

}  // namespace

QString ArenaPurchaseEvent(ArenaDeal purchase, Battlefield arena) {
    // The enum value is the row number, so the rows must keep the order of Battlefield. A negative
    // value would turn into a huge size_t and fail the range check too.
    const auto index = size_t(arena);
    if (index >= kEvents.size()) return {};
    const Events& events = kEvents[index];
    switch (purchase) {
        case ArenaDeal::Night: return events.night;
        case ArenaDeal::Repair: return events.repair;
        case ArenaDeal::Buy: return events.buy;
    }
    return {};
}

void LogPurchase(ArenaDeal purchase, Battlefield arena) {
    const QString event = ArenaPurchaseEvent(purchase, arena);
    // A night at Devurod gives an empty name and stops here, as does an unknown arena or deal.
    if (auto* engagement = EngagementManager::instance(); engagement && !event.isEmpty())
        engagement->LogFirebaseAnalytics(event);
}
