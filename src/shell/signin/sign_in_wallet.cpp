/*
 * Reads, replaces and resets the booster counts through BoosterManager; PrepareWallet and
 * ResetWallet turn to the save document when there is no manager.
 */
#include "shell/signin/sign_in_wallet.h"

#include "liveops/booster_manager.h"
#include "shell/model/save_store.h"

namespace signin {

BoosterCounts PrepareWallet(SaveStore& saves) {
    if (auto* wallet = BoosterManager::instance()) {
        wallet->InitializeBoosterData();
        return wallet->boosterCounts;
    }
    return saves.ReadDocument().boosterCounts;
}

void InstallWallet(const BoosterCounts& counts) {
    if (auto* wallet = BoosterManager::instance()) wallet->ReplaceFromCloud(counts);
}

void ResetWallet(SaveStore& saves) {
    if (auto* wallet = BoosterManager::instance()) {
        wallet->ResetBoosterCounts(wallet->boosterCounts);
        return;
    }
    // The document is read, changed in one field and written back whole, so the rest of the save
    // survives the reset.
    SaveData document = saves.ReadDocument();
    document.boosterCounts = {};
    saves.WriteDocument(document);
}

}  // namespace signin
