// The warrior choice's developer controls: the opponent pickers and the test run.
#include "roster/choose_warrior.h"
#include "shell/profile/profile_tables.h"
#include "shell/user_interface.h"
#include "tools/test_run.h"

// Offers the other warriors as opponents and switches the test run on. ChangeEnemyOptions must run
// before SetupEnemyDropDowns, because the names shown follow the order of `availableEnemies` and a
// chosen index is looked up in that same list.
void ChooseWarrior::ChangeEnemyOptions(WarriorType chosenType) {
    availableEnemies.clear();
    for (const auto& record : profile::Sprites().warriorData)
        if (record.warriorType != chosenType) availableEnemies.push_back(record.warriorType);
}

void ChooseWarrior::SetupEnemyDropDowns() {
    QStringList names;
    for (WarriorType type : availableEnemies) names << profile::Sprites().GetWarriorName(type);
    enemy1.SetOptions(names);
    enemy2.SetOptions(names);
}

namespace {

// A picker's pick: its position among the other warriors for the versus screen, and its label.
void PickOpponent(const std::vector<WarriorType>& available, int seat, int index, engine::Label& label) {
    // An index outside the list, such as -1, keeps the earlier pick and label. With two warriors
    // available, 0 and 1 are accepted and 2 is ignored.
    if (index < 0 || index >= int(available.size())) return;
    UserInterface::instance()->selectedWarrior.at(size_t(seat)) = index;
    label.SetText(QString(seat == 0 ? "opp1: " : "opp2: ") +
                  profile::Sprites().GetWarriorName(available[size_t(index)]));
}

}  // namespace

void ChooseWarrior::SetChosenOpp1(int index) {
    PickOpponent(availableEnemies, 0, index, enemy1Text);
}

void ChooseWarrior::SetChosenOpp2(int index) {
    PickOpponent(availableEnemies, 1, index, enemy2Text);
}

// The `::` is needed: the method hides the free function of the same name.
void ChooseWarrior::SetReRunData() {
    ::SetReRunData(TestRunRecord(), numberOfGames.text());
}

// The typed run length is stored before the mode goes on.
void ChooseWarrior::EnableTest() {
    SetReRunData();
    UserInterface::instance()->isTestRun = true;
    testRunButton.SetLabel("Test run on");
    testRunButton.SetInteractable(false);
}
