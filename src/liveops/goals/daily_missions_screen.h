#pragma once
// The day's missions: one row each, the incomplete first. The day starts afresh once the server's date has
// been asked for (online and signed in or a guest); until then, or offline, the rows show the progress
// already in memory. An advertisement mission's play button opens the rewarded advertisement.
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "engine/time/routine.h"
#include "liveops/goals/goal_list.h"
#include "shell/base_screen.h"

class DailyMissionsScreen : public BaseScreen {
public:
    const GoalList& rows() const { return list; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine ResetData();
    engine::Routine ShowRows();
    std::vector<GoalEntry> Entries() const;
    void StartAdShine();

    engine::Group dailyMissionCanvas{this, "dailyMissionCanvas"};
    engine::Button backButton{this, "backButton"};
    engine::Label countText{this, "countText"};
    engine::ShaderValues _shineMaterial{this, "_shineMaterial"};
    engine::Tuned<QString> internetUnavailableSound{this, "internetUnavailableSound", "sound/ui/back"};
    GoalList list{this, "scrollRect", "contentColumn", "rowTemplate"};
    bool dailyDataSet = false;
};
