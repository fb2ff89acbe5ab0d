/*
 * Fills in a new player's save without any input. CreateProfile stores the tutorial flags, names
 * the model, resets the wallet, hands the model to the hub and then picks the next screen;
 * UpdateProfile only does the naming. Both do nothing when there is no hub.
 */
#include "shell/profile/create_random_profile.h"

#include "core/event_manager.h"
#include "core/shared_enums.h"
#include "shell/match_link.h"
#include "shell/model/save_store.h"
#include "shell/signin/sign_in_wallet.h"
#include "shell/user_interface.h"

void CreateRandomProfile::CreateProfile() {
    auto* hub = UserInterface::instance();
    if (!hub) return;
    SaveStore& saves = hub->saves();
    SaveData document = saves.ReadDocument();
    document.playerSaveData.isFTUECompleted = true;
    document.playerSaveData.isFTUERewardClaimed = true;
    saves.WriteDocument(document);

    // Read again after the write, so the model handed to the hub below carries the two flags just
    // set.
    PlayerSaveData model = saves.ReadDocument().playerSaveData;
    model.UpdateProfile(_randomName(), DefaultAvatar);
    signin::ResetWallet(saves);
    hub->SetPlayerSaveData(model);
    // The home tab bar's puzzle and story dots follow the new profile.
    EventManager::InitializeJigsawNotiEventCaller();
    EventManager::InitializStoryNotiEventCaller();

    if (hub->runTimeData()->oftueGameCompleted) {
        hub->SwitchScreen(ScreenNames::ProfileEdit);
        return;
    }
    // The match setup is optional and runs before the switch to the loading screen, which happens
    // either way.
    if (const auto& setup = MatchLink::Get().setupOnboardingMatch) setup();
    hub->SwitchScreen(ScreenNames::Loading, true);
}

void CreateRandomProfile::UpdateProfile() {
    auto* hub = UserInterface::instance();
    if (!hub) return;
    PlayerSaveData model = hub->playerSaveData();
    // Any stored name stops the update here, before anything is written.
    if (!model._name.isEmpty()) return;
    model.UpdateProfile(_randomName(), DefaultAvatar);
    hub->SetPlayerSaveData(model);
}
