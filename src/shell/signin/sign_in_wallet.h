#pragma once
// What the sign-in does to the wallet, through the wallet's manager when the scene has one; without it
// (a scene of tests), the wallet kept in the save document stands in.
#include "shell/model/outside_records.h"

class SaveStore;

namespace signin {

// The wallet file, or fresh initial counts when there is none.
BoosterCounts PrepareWallet(SaveStore& saves);
// Replaces the wallet with one from the cloud, and tells the screens that show it.
void InstallWallet(const BoosterCounts& wallet);
// Back to the initial counts, written and handed to the cloud save.
void ResetWallet(SaveStore& saves);

}  // namespace signin
