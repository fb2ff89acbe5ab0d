/*
 * Decides whether an interrupted match resumes and cleans up when it does not; every failure goes
 * through AbandonResume, so the files and the reload key are dropped together.
 */
#include "obstacles/resume/resume_loader.h"

#include "engine/runtime/node.h"
#include "obstacles/resume/black_screen.h"
#include "obstacles/resume/rewind_data.h"
#include "obstacles/resume/save_data_manager.h"
#include "platform/services.h"

void AbandonResume() {
    resume_files::DeleteBoth();
    platform::services().preferences().SetInt(resume_files::kReloadKey, 0);
}

void RefuseResume() {
    AbandonResume();
    TurnHistory::Instance().entries.clear();
    TurnHistory::Instance().reloadData = {};
    // This only sets a flag; the black screen unloads the level later, in EnterMatch.
    if (auto* loader = engine::FindFirst<BlackScreen>()) loader->RefuseLevel();
}

ResumePlan PrepareResume() {
    ResumePlan plan;
    std::optional<LevelData> level = resume_files::LoadLvlData(&plan.why);
    // The history is read only after a good set-up, so the reason in plan.why stays that of the
    // first failure.
    std::optional<std::vector<ReWindData>> history =
        level ? resume_files::LoadTurnData(&plan.why) : std::nullopt;
    if (!level || !history) {
        AbandonResume();
        return plan;
    }
    // The user data is overwritten only once both files have loaded, so a failed resume leaves it
    // as it was.
    level->ToUserData();
    plan.resume = true;
    plan.sceneIndex = level->LevelSelected;
    return plan;
}
