// A career from an empty folder, played through the map, the arena popups, the level roads and the warrior
// choice, each match won at once by the testing overlay's forced win: every level of every arena is played,
// and every warrior, story page and jigsaw puzzle is reached on the way.
#include <set>

#include "engine/runtime/input.h"
#include "engine/runtime/scene.h"
#include "match/game_controller.h"
#include "match/user_data.h"
#include "menus/level_road_screen.h"
#include "menus/level_template.h"
#include "menus/map/arena_map_screen.h"
#include "menus/map/arena_popup.h"
#include "modes/jigsaw/jigsaw_game.h"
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
        // After a purchase the day button comes in with the celebration, as a player sees it come.
        if (!game->StepUntil([&] { return game->Find("arenaDay") != nullptr; }, 10))
            return why = "no day button, panel " + popup->panelShown().toStdString(), false;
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

    // The puzzles tab: each puzzle whose pieces are all unlocked and that is not solved yet is opened from
    // its tile and finished by the developer key that places every unlocked piece, and the way leads back to
    // the map.
    bool SolveOpenPuzzles(std::string& why) {
        const auto listed = [] {
            auto* list = ShownAs<JigsawLevelSelectionScreen>();
            return list && list->built();
        };
        for (int tries = 0; tries < 12; ++tries) {
            if (!TapUntil("tabPuzzles", listed)) return why = "no puzzles", false;
            game->Step(1);
            const int tile = OpenPuzzle();
            if (tile < 0) break;
            const JigSawSO* open = JigsawCsvReader::Shared().runtimeJigSawSOs[size_t(tile)].get();
            const int solved = SolvedPuzzles();
            // The puzzle's screen loads in the background, in wall time.
            if (!TapTile(tile) || !game->WaitUntil([] { return Shows(ScreenNames::JigSawGameScreen); }, 20))
                return why = "no puzzle screen for " + open->Header.toStdString(), false;
            game->Step(2);
            // The tutorial of the first puzzle frees one piece at a time, to be dragged in; the key then
            // places the rest.
            auto* screen = ShownAs<JigsawGameController>();
            for (int step = 0; screen && screen->jigsawFtue.ftueRunning && step < 6; ++step)
                DragFreePiece(*screen);
            engine::PressKey(Qt::Key_V);
            if (!game->StepUntil([&] { return SolvedPuzzles() > solved; }, 30))
                return why = "not solved: " + open->Header.toStdString() + ", " + Describe(), false;
            if (!ReachMap()) return why = "no way back from " + open->Header.toStdString(), false;
        }
        return ReachMap() || (why = "no way back", false);
    }
    // Drags the first piece that is free and not placed yet onto its cell, as the jigsaw's own tests do: the
    // piece rides above the finger.
    void DragFreePiece(JigsawGameController& screen) {
        for (JigsawPiece* piece : screen.pieces) {
            if (piece->isSet || piece->isLocked) continue;
            const QVector2D to = screen.boardWidget().ToCanvas(piece->requiredPos.toVector2D());
            const QVector2D carry(0, 60);
            game->Drag(piece->node().get()->objectName(), to - piece->widget().position() - carry, 12);
            game->Step(1);
            return;
        }
    }
    // What a tap on the tile's picture does: the list starts the puzzle.
    static bool TapTile(int tile) {
        auto* list = ShownAs<JigsawLevelSelectionScreen>();
        if (!list || tile >= int(list->JigsawPuzzles.size())) return false;
        list->StartGame(list->JigsawPuzzles[size_t(tile)].sO->PUZZLEINDEX);
        return true;
    }
    // The position in the list of the first puzzle whose pieces are all unlocked and whose record is not
    // complete; -1 when there is none.
    static int OpenPuzzle() {
        const auto& records = UserInterface::instance()->runTimeData()->_jigsawLevelData;
        const auto& puzzles = JigsawCsvReader::Shared().runtimeJigSawSOs;
        for (size_t i = 0; i < puzzles.size(); ++i) {
            const bool complete = i < records.size() && records[i].PiecesSet.size() >= 36;
            if (!complete && puzzles[i]->UnlockedIndexes().size() >= 36) return int(i);
        }
        return -1;
    }
    int SolvedPuzzles() const { return UserInterface::instance()->runTimeData()->totalJigsawSolved; }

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
    ASSERT_TRUE(
        Launch({}, {"--dev", "GameHUD_TESTCANVAS", "--dev", "FTUE_TESTCANVAS", "--dev", "KeyboardMapping"}));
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
