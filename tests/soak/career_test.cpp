// A career from an empty folder, played through the map, the arena popups, the level roads and the warrior
// choice, each match won at once by the testing overlay's forced win: every level of every arena is played,
// and every warrior, story page and jigsaw puzzle is reached on the way.
#include <set>

#include "engine/runtime/scene.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "menus/level_road_screen.h"
#include "menus/level_template.h"
#include "menus/map/arena_map_screen.h"
#include "menus/map/arena_popup.h"
#include "modes/jigsaw/jigsaw_selection.h"
#include "modes/jigsaw/jigsaw_table.h"
#include "modes/story/story_csv_reader.h"
#include "roster/choose_warrior.h"
#include "roster/roster_rules.h"
#include "roster/roster_table.h"
#include "roster/warrior_model.h"
#include "shell/user_interface.h"
#include "soak_fixture.h"

namespace soak {
namespace {

constexpr int kLevels = 160;

class SoakCareer : public SoakTest {
protected:
    template <class Screen>
    static Screen* ShownAs() {
        for (BaseScreen* shown : UserInterface::instance()->ShownScreens())
            if (auto* screen = dynamic_cast<Screen*>(shown)) return screen;
        return nullptr;
    }
    static LevelSelectionScreen* Map() { return ShownAs<LevelSelectionScreen>(); }
    static QString Text(Battlefield arena) {
        const std::string_view name = Name(arena);
        return QString::fromUtf8(name.data(), qsizetype(name.size()));
    }

    // The first arena on the map whose road the player can go on with.
    std::optional<Battlefield> NextArena() const {
        for (const auto& entry : Map()->arenas())
            if (entry.look != ArenaLook::Locked && entry.look != ArenaLook::Finished)
                return entry.arena.battlefield;
        return std::nullopt;
    }

    // From the map through the arena's popup, road and warrior choice into its current level, won at once.
    bool PlayLevel(Battlefield arena, std::string& why) {
        ArenaPopup* popup = nullptr;
        if (!TapUntil("arena" + Text(arena), [&] {
                return (popup = engine::FindFirst<ArenaPopup>()) && !popup->panelShown().isEmpty();
            }))
            return why = "no popup", false;
        game->Step(0.5);
        for (int i = 0; i < 3 && popup->panelShown() != "play"; ++i) {
            const QString panel = popup->panelShown();
            if (!game->Tap(panel == "buy" ? "arenaBuy" : panel == "repair" ? "arenaRepair" : "arenaBack"))
                return why = "popup panel " + panel.toStdString(), false;
            game->Step(1);
        }
        if (!TapUntil("arenaDay", [] { return ShownAs<LevelRoadScreen>() != nullptr; }))
            return why = "no road, panel " + popup->panelShown().toStdString(), false;
        game->Step(1);
        LevelRoadScreen* road = ShownAs<LevelRoadScreen>();
        const LevelTemplate* current = road->activeLevel();
        if (!current) return why = "no current level", false;
        const auto& levels = road->levels();
        const int number = int(std::ranges::find(levels, current) - levels.begin()) + 1;
        const QString level = Text(arena) + "/" + current->leveldetails().LevelName;
        if (!game->Tap(QString::number(number))) return why = "level button " + std::to_string(number), false;
        if (!game->StepUntil([] { return Shows(ScreenNames::ChooseWarrior); }, 5))
            return why = "no warrior choice", false;
        game->Step(0.5);
        if (!shopVisited && !BuyShopWarriors(why)) return false;
        shopVisited = true;
        tried.clear();
        if (!ChooseAwakeWarrior()) return why = "no warrior awake", false;
        if (!game->Tap("warriorStart")) return why = "no start", false;
        if (!game->StepUntil(
                [] {
                    return GameController::instance() && !GameController::instance()->ActiveSeats().empty();
                },
                60))
            return why = "no match", false;
        played.insert(level);
        game->Step(2);
        if (!game->StepUntil([&] { return game->Tap("winButton"); }, 30)) return why = "no win button", false;
        return true;
    }

    // The puzzles tab, where the developer's shortcut fills the first unfinished puzzle with its unlocked
    // pieces (a puzzle whose pieces are all unlocked is solved), and back to the map.
    bool SolveOpenPuzzles(std::string& why) {
        const auto listed = [] {
            auto* list = ShownAs<JigsawLevelSelectionScreen>();
            return list && list->built();
        };
        if (!TapUntil("tabPuzzles", listed)) return why = "no puzzles", false;
        game->Step(1);
        for (int i = 0; i < 3; ++i) {
            game->Tap("puzzleCompleteButton");
            game->Step(0.5);
        }
        if (!TapUntil("tabBattle", [&] { return Map() != nullptr; })) return why = "no way back", false;
        return true;
    }
    int SolvedPuzzles() const {
        const auto& records = UserInterface::instance()->runTimeData()->_jigsawLevelData;
        return int(std::ranges::count_if(records, [](const auto& r) { return r.PiecesSet.size() >= 36; }));
    }

    // What the career has not reached: each warrior still locked, page whose wins are not reached and puzzle
    // whose pieces are not all unlocked.
    std::vector<std::string> NotReached() const {
        std::vector<std::string> missing;
        PlayerSaveData model = *UserInterface::instance()->runTimeData();
        for (const auto& entry : WarriorProgression().Warriors) {
            bool changed = false;
            if (!CheckWarriorUnlocked(model, entry, changed))
                missing.push_back("warrior " + std::string(Name(entry.warriorType)));
        }
        StoryCsvReader& story = StoryCsvReader::Shared();
        story.ReadCsv();
        for (size_t i = 1; i < story.stories->size(); ++i)
            if ((*story.stories)[i].winsReq > model.totalWins) missing.push_back("page " + std::to_string(i));
        JigsawCsvReader& jigsaw = JigsawCsvReader::Shared();
        jigsaw.StartReading();
        for (const auto& puzzle : jigsaw.runtimeJigSawSOs)
            if (puzzle->UnlockedIndexes().size() < 36)
                missing.push_back("puzzle " + puzzle->Header.toStdString());
        return missing;
    }

    // Taps the control until what it leads to comes, as a player taps again when a popup that came up over
    // it (the map's sign-in offer) took the tap.
    bool TapUntil(const QString& control, const std::function<bool()>& done) {
        for (int tap = 0; tap < 3; ++tap) {
            if (!game->Tap(control)) return false;
            if (game->StepUntil(done, 5)) {
                if (tap > 0) std::printf("%s took %d taps\n", qPrintable(control), tap + 1);
                return true;
            }
        }
        return false;
    }

    // A warrior who may start, as a player finds one when the chosen one rests: the unlocked, awake cards
    // in view, then the carousel turned and the other tab.
    bool ChooseAwakeWarrior() {
        for (int attempt = 0; attempt < 24; ++attempt) {
            ChooseWarrior* screen = ShownAs<ChooseWarrior>();
            if (!screen) return false;
            if (screen->startAllowed()) return true;
            bool tapped = false;
            for (WarriorModel* card : engine::FindAll<WarriorModel>())
                if (card->isUnlocked && card->isAvaiable && !tried.contains(card->nameDisplay.text()) &&
                    game->Tap(card->nameDisplay.text())) {
                    tried.insert(card->nameDisplay.text());
                    tapped = true;
                    break;
                }
            if (!tapped) game->Tap(attempt % 8 == 7 ? (attempt / 8 % 2 ? "tab0" : "tab1") : "chevronRight");
            game->Step(0.6);
        }
        return false;
    }

    // The warriors sold in the shop, bought from their cards on the warrior choice through the store.
    bool BuyShopWarriors(std::string& why) {
        std::set<WarriorType> toBuy;
        for (const auto& entry : WarriorProgression().Warriors)
            if (entry.sourceofUnlock == SourceofUnlock::Purchase) toBuy.insert(entry.warriorType);
        for (int attempt = 0; attempt < 24 && !toBuy.empty(); ++attempt) {
            WarriorModel* offered = nullptr;
            for (WarriorModel* card : engine::FindAll<WarriorModel>()) {
                if (!toBuy.contains(card->warriorType)) continue;
                if (card->isUnlocked)
                    toBuy.erase(card->warriorType);
                else if (game->Tap(card->nameDisplay.text()))
                    offered = card;
                if (offered || card->isUnlocked) break;
            }
            if (!offered) {
                game->Tap(attempt % 8 == 7 ? (attempt / 8 % 2 ? "tab0" : "tab1") : "chevronRight");
                game->Step(0.6);
                continue;
            }
            const std::string name = Name(offered->warriorType).data();
            game->Step(0.6);
            // The card opens the shop's offer, or shows a button that does.
            const auto offer = [&] { return game->Find("warriorBuy") != nullptr; };
            if (!offer() && !TapUntil("warriorPurchase", offer))
                return why = "no shop offer for " + name, false;
            game->Step(0.6);
            // The store's own sheet confirms the purchase.
            const auto bought = [&] { return game->Find("warriorBuyContinue") != nullptr; };
            if (!TapUntil("warriorBuy", [&] { return game->Find("Buy") != nullptr; }) ||
                !TapUntil("Buy", bought))
                return why = "no purchase of " + name, false;
            if (!TapUntil("warriorBuyContinue", [] { return !Shows(ScreenNames::WarriorBuyPopup); }))
                return why = "the shop stays after buying " + name, false;
            game->Step(0.6);
            toBuy.erase(offered->warriorType);
        }
        if (!toBuy.empty()) return why = "shop warriors left to buy", false;
        return true;
    }

    // The map, once nothing more comes up over it (a chest, a tip, an offer).
    bool SettleOnMap() {
        for (int i = 0; i < 10; ++i) {
            if (!ReachMap()) return false;
            game->Step(2);
            if (Map() && std::ranges::any_of(Map()->arenas(), [](const auto& entry) {
                    return entry.look != ArenaLook::Locked;
                }))
                return true;
        }
        return false;
    }
    std::string Looks() const {
        std::string text;
        if (!Map()) return "no map";
        for (const auto& entry : Map()->arenas())
            text += qPrintable(Text(entry.arena.battlefield) + " " + QString::number(int(entry.look)) + "; ");
        return text;
    }
    std::set<QString> played;
    std::set<QString> tried;  // the warriors tried at this start
    bool shopVisited = false;
};

TEST_F(SoakCareer, FromAnEmptyFolderEveryLevelWarriorPageAndPuzzleIsReached) {
    ASSERT_TRUE(Launch(
        {}, {"--dev", "GameHUD_TESTCANVAS", "--dev", "FTUE_TESTCANVAS", "--dev", "jigsawCompleteButton"}));
    ASSERT_TRUE(PlayAsGuest());
    ASSERT_TRUE(ReachMap()) << Describe();
    const int levels = std::min(kLevels, 8 * Scale());
    for (int k = 0; k < levels; ++k) {
        ASSERT_TRUE(SettleOnMap()) << "level " << k << ": " << Describe();
        const std::optional<Battlefield> arena = Map() ? NextArena() : std::nullopt;
        ASSERT_TRUE(arena) << "no arena to play after " << k << " levels: " << Looks() << "; " << Describe();
        std::string why;
        ASSERT_TRUE(PlayLevel(*arena, why))
            << qPrintable(Text(*arena)) << " after " << k << " levels: " << why << "; " << Describe();
        std::printf("%d levels: %s\n", k + 1, qPrintable(Text(*arena)));
        std::fflush(stdout);
        if (k % 8 == 7) {
            ASSERT_TRUE(SettleOnMap()) << Describe();
            ASSERT_TRUE(SolveOpenPuzzles(why)) << why << "; " << Describe();
            std::printf("%d puzzles solved\n", SolvedPuzzles());
        }
    }
    ASSERT_TRUE(ReachMap()) << Describe();
    EXPECT_EQ(int(played.size()), levels);
    if (levels < kLevels) return;
    for (const std::string& missing : NotReached()) ADD_FAILURE() << missing << " was not reached";
}

}  // namespace
}  // namespace soak
