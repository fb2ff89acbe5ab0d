// The analytics of a match start and the driver's developer controls.
#include <QString>
#include <utility>

#include "core/engagement_manager.h"
#include "engine/core/clock.h"
#include "liveops/live_ops_context.h"
#include "match/game_controller.h"
#include "shell/model/player_save_data.h"
#include "shell/user_interface.h"

namespace {

constexpr int kTutorialXP = 10;

// The arena event by mode and layout.
QString ArenaEvent(LevelMode mode, LayoutType layout) {
    // A pair that isn't listed, such as ThreePlayer on Collision2P, gives an empty name, which
    // BattleStartEvents drops.
    constexpr std::pair<std::pair<LevelMode, LayoutType>, const char*> arenas[] = {
        {{LevelMode::TwoPlayer, LayoutType::YLayout}, "Dandak"},
        {{LevelMode::TwoPlayer, LayoutType::Collision2P}, "Himalaya"},
        {{LevelMode::ThreePlayer, LayoutType::YLayout}, "Ziruri"},
        {{LevelMode::TwoPlayer, LayoutType::Sprint}, "Dwarka"},
        {{LevelMode::TwoPlayer, LayoutType::Circuit}, "Thar"},
        {{LevelMode::ThreePlayer, LayoutType::Sprint}, "Dakkhan"},
        {{LevelMode::ThreePlayer, LayoutType::Circuit}, "Kurukshetra"},
    };
    for (const auto& [key, name] : arenas)
        if (key.first == mode && key.second == layout) return QString("Battle_Started_") + name;
    return {};
}

QString WarriorEvent(WarriorType type) {
    constexpr std::pair<WarriorType, const char*> warriors[] = {
        {WarriorType::Red, "Duryodhan"},   {WarriorType::Bue, "Arjun"},    {WarriorType::Green, "Devurodi"},
        {WarriorType::Yellow, "Draupadi"}, {WarriorType::Orange, "Bheem"}, {WarriorType::Purple, "Kunti"},
        {WarriorType::Black, "Zuzuvid"},   {WarriorType::White, "Bhism"},
    };
    for (const auto& [key, name] : warriors)
        if (key == type) return QString("Battle_Started_") + name;
    return {};
}

}  // namespace

QStringList GameController::BattleStartEvents() const {
    // The tutorial's match reports no start events at all.
    if (ftueManager) return {};
    QStringList events{"Battle_Started"};
    const QString level = UserData::leveldetails ? UserData::leveldetails->LevelName : QString();
    // Left out for a reloaded match and for a level already started before; when no
    // levelStartedBefore callback is set, the level counts as not started.
    if (!isReload && !(levelStartedBefore && levelStartedBefore())) events << level + "_started";
    // Independent of the test above, so a rewind is reported even when the level's start is not.
    if (isRewind) events << level + "_rewindused";
    // For example, TwoPlayer on YLayout with the Red warrior adds Battle_Started_Dandak and
    // Battle_Started_Duryodhan.
    for (const QString& e : {ArenaEvent(UserData::levelModeSelected, UserData::layoutSelected),
                             WarriorEvent(UserData::warriorTypeChoosen)})
        if (!e.isEmpty()) events << e;
    return events;
}

void GameController::BattleStartEvent() {
    EngagementManager* analytics = EngagementManager::instance();
    if (!analytics) return;
    for (const QString& event : BattleStartEvents()) analytics->LogFirebaseAnalytics(event);
}

// The player model counts a new match in its usage statistics; the tutorial's match brings a newcomer its
// first experience. A resumed or rewound match was counted when it began.
void GameController::OnGameStart(bool resumed) {
    UserInterface* hub = UserInterface::instance();
    if (!hub) return;
    // A working copy: the changes below reach the hub only through SetPlayerSaveData at the end,
    // and the early return for a resumed match leaves the hub's model as it was.
    PlayerSaveData model = hub->playerSaveData();
    if (!ftueManager) {
        if (resumed) return;
        model.UpdateFavData(UserData::battlefieldSelected, UserData::warriorTypeChoosen, PowerType::NA);
    } else if (!model.isFTUECompleted) {
        // Experience is added only while the tutorial is not yet completed, so replaying it later
        // brings none.
        model.AddXP(kTutorialXP, true, liveops::MenuRulesContext());
    }
    hub->SetPlayerSaveData(model);
}

void GameController::TestFastGamePlay() {
    // The flag must flip first, since ToggleGameSpeed reads it to pick the speed.
    testFastGamePlay = !testFastGamePlay;
    ToggleGameSpeed();
}

void GameController::ToggleGameSpeed() {
    // Flips nothing itself: it applies the flag's present state to the engine clock, so a repeated
    // call changes nothing.
    engine::clock().SetTimeScale(testFastGamePlay ? maxSpeed : normalSpeed);
}

// gamePhase counts from 0 while the name counts from 1. Phase 0 gives P1 and phase 2 gives P3;
// phase 1 alone carries a suffix, P2F when isFavourable is set and P2D otherwise.
QString GameController::PhaseName() const {
    QString name = QString("P%1").arg(gamePhase + 1);
    if (gamePhase == 1) name += isFavourable ? "F" : "D";
    return name;
}

// True outside the band between the two thresholds; an angle equal to either limit still counts as
// inside. The angle is compared as given, without wrapping, so 350 and -10 are different values
// here.
bool GameController::CheckThresholdAngles(float angle) const {
    return angle < thresholdLeftY || angle > thresholdRightY;
}
