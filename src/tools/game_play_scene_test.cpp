/*
 * Fills the static match set-up in UserData and then switches scene, so the loaded scene can read
 * its mode, warrior and opponents from there. Start() draws the opponents first and only then
 * schedules the load. Candidates come from the sprite directory, without the player's own warrior
 * type.
 */
#include "tools/game_play_scene_test.h"

#include <memory>

#include "engine/data/random.h"
#include "engine/runtime/scene.h"
#include "engine/time/delay.h"
#include "match/user_data.h"

namespace {

UserData::OpponentData RecordOf(const CommonSpriteDirectiory::WarriorUIData& warrior) {
    return {warrior.warriorType, warrior.name, QString::number(warrior.avatarIndex)};
}

// A record counts as listed only when type, name and avatar text all agree.
bool Listed(const UserData::OpponentData& record) {
    for (const auto& o : UserData::opponentList)
        if (o.oppoWarriorType == record.oppoWarriorType && o.oppoName == record.oppoName &&
            o.avatarId == record.avatarId)
            return true;
    return false;
}

}  // namespace

void GamePlaySceneTest::Start() {
    ChooseRandomOpponent();
    const QString scene = testScene.get();
    engine::Delay(3, [scene] { engine::LoadScene(scene); },
                  {.owner = watch(), .clock = engine::Timing::Game});
}

void GamePlaySceneTest::ChooseRandomOpponent() {
    UserData::levelModeSelected = levelmode();
    UserData::warriorTypeChoosen = warrior();
    // Without this, opponents left from an earlier set-up would stay in the list.
    UserData::opponentList.clear();
    const std::unique_ptr<CommonSpriteDirectiory> directory = CommonSpriteDirectiory::FromDataFile(false);
    std::vector<CommonSpriteDirectiory::WarriorUIData> candidates;
    for (const auto& entry : directory->warriorData)
        if (entry.warriorType != warrior()) candidates.push_back(entry);
    // Counting from 1 leaves out the player's seat: a level mode value of 4 gives three rounds.
    for (int i = 1; i < UserData::GetLevelMode() && !candidates.empty(); ++i) {
        int a = int(engine::rules().PickIndex(candidates.size()));
        // A candidate already drawn is dropped, and the draw made once more.
        if (Listed(RecordOf(candidates[size_t(a)]))) {
            candidates.erase(candidates.begin() + a);
            // The list then stays shorter, as there is no index left to draw.
            if (candidates.empty()) return;
            a = int(engine::rules().PickIndex(candidates.size()));
        }
        AddNewOpponent(candidates, a);
    }
}

void GamePlaySceneTest::AddNewOpponent(const std::vector<CommonSpriteDirectiory::WarriorUIData>& opponents,
                                       int randomIndex) {
    // The index is not checked here, so callers must pass one inside the list.
    UserData::opponentList.push_back(RecordOf(opponents[size_t(randomIndex)]));
}

ENGINE_BEHAVIOUR(GamePlaySceneTest);
