/*
 * Holds a fixed table of the hub's screens and popups and opens one entry at a time in the running
 * hub. The tap helpers act on the screen that ShownAs finds at that moment, so a stop's `from`
 * screen has to be up, by way of SwitchToHubScreen, before OpenHubStop is called. Without a hub
 * instance, both functions do nothing.
 */
#include "app/hub_stops.h"

#include <algorithm>

#include "app/shown_screen.h"
#include "engine/runtime/control_reach.h"
#include "match/user_data.h"
#include "menus/level_road_screen.h"
#include "menus/level_template.h"
#include "menus/map/arena_map_screen.h"
#include "modes/jigsaw/jigsaw_selection.h"
#include "shell/base_screen.h"
#include "shell/screen_names.h"

namespace {

// The arena that the map has chosen, as its popup's day choice hands it to the road.
void ChooseMapArena() {
    // With no map shown, UserData keeps whatever was chosen before.
    if (const auto* map = ShownAs<LevelSelectionScreen>()) {
        UserData::LevelSelected = map->levelSelected;
        UserData::battlefieldSelected = map->battefield;
        UserData::levelModeSelected = map->levelMode;
        UserData::layoutSelected = map->layoutType;
        UserData::selectedLightSettings = DayNight::Day;
    }
}

// The tap on the road's current level, which opens the warrior choice.
bool TapRoadLevel() {
    auto* road = ShownAs<LevelRoadScreen>();
    if (!road || !road->activeLevel()) return false;
    const auto& levels = road->levels();
    const auto at = std::ranges::find(levels, road->activeLevel());
    // A current level missing from the list counts as no tap, since end() must not be
    // dereferenced.
    if (at == levels.end()) return false;
    (*at)->OnLevelButtonPressed();
    return true;
}

// The tap on the first puzzle of the list, which opens it.
bool TapFirstPuzzle() {
    auto* list = ShownAs<JigsawLevelSelectionScreen>();
    if (!list || list->JigsawPuzzles.empty()) return false;
    list->StartGame(list->JigsawPuzzles.front().sO->PUZZLEINDEX);
    return true;
}

// The tap on the map's first arena, which opens its popup.
void TapFirstArena() {
    if (auto* map = ShownAs<LevelSelectionScreen>(); map && !map->arenas().empty())
        engine::TapControl(map->arenas().front().levelButton);
}

}  // namespace

const std::vector<HubStop>& HubStops() {
    using enum ScreenNames;
    // Inside this function `using enum` makes names such as LevelSelectionScreen mean the
    // enumerator, not the class. An entry without a second value, such as LevelRoadScreen, starts
    // from the map, where ChooseMapArena finds its arena.
    static const std::vector<HubStop> stops = {
        // The map, as the bar's battle tab opens it from the puzzles.
        {LevelSelectionScreen, JigSawLevelSelectionScreen},
        {LevelRoadScreen},
        {ChooseWarrior, LevelRoadScreen},
        {WarriorBuyPopup, ChooseWarrior, true},
        {None, LevelSelectionScreen, true, "the arena's popup"},
        {ShopScreen, LevelSelectionScreen, true},
        {BoosterBuyPopup, LevelSelectionScreen, true},
        {JigSawLevelSelectionScreen},
        {JigSawGameScreen, JigSawLevelSelectionScreen},
        {StoryPuzzleScreen},
        {CollectionScreen},
        {DailyMissions},
        {AchivementScreen},
        {StreakChallenge},
        {RudidChallenge},
        {Profile},
        {SettingPopup, LevelSelectionScreen, true},
        {ZuzuvidRoulette, LevelSelectionScreen, true},
        {DailyRewardPopup, LevelSelectionScreen, true},
        {OfferZone, LevelSelectionScreen, true},
        {RateUS, LevelSelectionScreen, true},
    };
    return stops;
}

void OpenHubStop(const HubStop& stop) {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    // This stop and the booster's also carry the popup flag, so both must be handled before the
    // general popup branch, which would pass None to ShowPopup.
    if (stop.name == ScreenNames::None) return TapFirstArena();
    if (stop.name == ScreenNames::BoosterBuyPopup) {
        if (auto* map = ShownAs<LevelSelectionScreen>()) map->ShowBoosterBuyPopup(RewardName::REROLL);
        return;
    }
    if (stop.popup) return hub->ShowPopup(stop.name, {}, true);
    // No return here: the arena goes into UserData first, then the last line switches to the road.
    if (stop.name == ScreenNames::LevelRoadScreen) ChooseMapArena();
    // A tap that finds nothing to press returns false, and the plain switch below opens the screen
    // instead; the same holds for the puzzle.
    if (stop.name == ScreenNames::ChooseWarrior && TapRoadLevel()) return;
    if (stop.name == ScreenNames::JigSawGameScreen && TapFirstPuzzle()) return;
    hub->SwitchScreen(stop.name);
}

QString HubStopName(const HubStop& stop) {
    return stop.label ? QString::fromUtf8(stop.label) : ScreenNameText(stop.name);
}

void SwitchToHubScreen(ScreenNames screen) {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    // Popups go before the switch, so none from the last stop stays open over the next screen.
    for (BaseScreen* popup : hub->OpenPopups()) hub->DestryPopup(popup, false, false, false);
    hub->SwitchScreen(screen);
}
