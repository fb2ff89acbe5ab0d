/*
 * Turns template addresses into registry entries, at once for the initial lists and through
 * staggered delays for a line-up, and loads the jigsaw puzzles at the same pace. Awake empties the
 * registry, fills in the initial entries, picks the popups to make ahead and then chooses a
 * line-up. The delayed calls are owned by this loader. The jigsaw calls also carry a batch number,
 * which lets a dropped batch's remaining calls recognise that they are out of date.
 */
#include "shell/async_screen_loader.h"

#include <QVariantMap>
#include <algorithm>

#include "engine/data/log.h"
#include "engine/runtime/templates.h"
#include "engine/time/delay.h"
#include "platform/services.h"
#include "shell/jigsaw_assets.h"
#include "shell/screen_holder.h"
#include "shell/screen_names.h"
#include "shell/user_interface.h"

namespace {

// Templates arrive a few a frame, as loads by address would, so the main scene shows without waiting.
constexpr int kLoadsPerFrame = 4;

// The wait before the load at `order`: the loads go out kLoadsPerFrame to a frame, from the next frame on.
float LoadWait(int order) {
    // Integer division puts four loads in a group: orders 0 to 3 wait 1/60 of a second, orders 4
    // to 7 wait 2/60.
    const int frame = 1 + order / kLoadsPerFrame;
    return float(frame) / 60.0f;
}

const QString firstStartKey = QStringLiteral("ISFIRSTTIMESTART");

// An address that cannot be parsed, or whose template has no file, is logged and left out, so one
// bad entry does not stop the rest.
void Append(std::vector<ScreenTemplate>& list, const QString& address) {
    const auto entry = ScreenTemplate::FromAddress(address);
    if (!entry || engine::TemplateFile(entry->templateName).isEmpty()) {
        DebugLogger::LogWarning(fmt::format("no screen template at {}", address.toStdString()));
        return;
    }
    list.push_back(*entry);
}

}  // namespace

void AsyncScreenLoader::Awake() {
    SingletonBaseClass::Awake();
    // An object that is not the instance must stop here, before it clears a registry the instance
    // has filled.
    if (!IsInstance()) return;
    auto* hub = UserInterface::instance();
    if (!hub) return;
    const bool reload = platform::services().preferences().GetInt("Reload") != 0;
    ScreenHolder& registry = hub->screenData;
    // Without this, a second start on the same hub would list the initial templates twice.
    registry.screens.clear();
    registry.popups.clear();
    for (const QString& address : initScreens.get()) Append(registry.screens, address);
    for (const QString& address : initPopups.get()) Append(registry.popups, address);
    // Runs before the line-up is requested, so the names are matched against initPopups alone; a
    // popup that arrives with a line-up is not found here.
    KeepPopupsAhead(registry);
    const std::vector<ScreenLoadingLineUp> ups = lineUps();
    if (reload) {
        // A reload returns without loading the jigsaw puzzles; they wait for a later call to
        // LoadJigsawAssets.
        if (ups.size() > 1) LoadBatches(ups[1]);
        return;
    }
    // The third line-up is for a store that already holds the first-start mark; nothing sets it before.
    auto& preferences = platform::services().preferences();
    if (preferences.HasKey(firstStartKey) && ups.size() > 2) {
        LoadBatches(ups[2]);
        LoadJigsawAssets();
        preferences.SetInt(firstStartKey, 1);
        return;
    }
    LoadJigsawAssets();
    if (!ups.empty()) LoadBatches(ups[0]);
}

void AsyncScreenLoader::KeepPopupsAhead(ScreenHolder& registry) const {
    std::vector<ScreenTemplate> kept;
    for (const QString& name : popupsMadeAhead.get()) {
        const auto popup = ScreenNameFromText(name);
        const auto entry = std::ranges::find_if(registry.popups, [&](const ScreenTemplate& listed) {
            // A text that names no screen matches nothing, and so ends in the same warning as a
            // popup missing from the list.
            return popup && listed.screenName == *popup;
        });
        if (entry == registry.popups.end())
            DebugLogger::LogWarning(fmt::format("no popup {} to make ahead", name.toStdString()));
        else
            kept.push_back(*entry);
    }
    registry.popupsAhead.Keep(kept);
}

std::vector<ScreenLoadingLineUp> AsyncScreenLoader::lineUps() const {
    std::vector<ScreenLoadingLineUp> ups;
    for (const QVariant& item : lineUpList.get()) {
        // A key left out of the template's map gives an empty batch.
        const QVariantMap map = item.toMap();
        ups.push_back({map["firstBatch"].toStringList(), map["popups"].toStringList(),
                       map["thirdBatch"].toStringList()});
    }
    return ups;
}

void AsyncScreenLoader::LoadBatches(const ScreenLoadingLineUp& lineUp) {
    // One count runs through all three batches, so they share the frame limit. With three screens
    // and two popups first, the popups get orders 3 and 4, and the second one waits a frame
    // longer.
    int order = 0;
    for (const QString& address : lineUp.firstBatch) Request(address, false, order++);
    for (const QString& address : lineUp.popups) Request(address, true, order++);
    for (const QString& address : lineUp.thirdBatch) Request(address, false, order++);
}

void AsyncScreenLoader::Request(const QString& address, bool popup, int order) {
    engine::Delay(LoadWait(order),
                  [address, popup] {
                      // The hub is looked up when the delay ends, since it may have gone by then.
                      auto* hub = UserInterface::instance();
                      if (!hub) return;
                      Append(popup ? hub->screenData.popups : hub->screenData.screens, address);
                  },
                  {.owner = watch()});
}

void AsyncScreenLoader::LoadJigsawAssets() {
    // A second call while a batch is in flight would append every puzzle twice.
    JigsawAssetLink& link = JigsawAssetLink::Get();
    if (assetsLoaded || jigsawBatch != 0 || !link.load || jigsawAssets.get().isEmpty()) return;
    link.clearLoaded();
    // Each batch gets a new number, starting at 1. If batch 1 is dropped and batch 2 starts, a
    // late call of batch 1 compares 1 with 2 and returns.
    const int batch = ++batchCount;
    jigsawBatch = batch;
    const QStringList addresses = jigsawAssets.get();
    // Shared by all the calls of this batch, so they count together after this method has
    // returned.
    auto arrived = std::make_shared<int>(0);
    for (int i = 0; i < addresses.size(); ++i) {
        engine::Delay(
            LoadWait(i),
            [this, batch, arrived, address = addresses[i], total = int(addresses.size())] {
                if (jigsawBatch != batch) return;
                if (!JigsawAssetLink::Get().load(address)) {
                    DebugLogger::LogWarning(fmt::format("no jigsaw puzzle at {}", address.toStdString()));
                    jigsawBatch = 0;  // the batch stays incomplete; a later call starts afresh
                    return;
                }
                // With five addresses, the first four arrivals return here and the fifth goes on
                // to have the table read.
                if (++*arrived < total) return;
                jigsawBatch = 0;
                if (UserInterface::instance()) JigsawAssetLink::Get().read();
                assetsLoaded = true;
            },
            {.owner = watch()});
    }
}

void AsyncScreenLoader::ReleaseJigsawAssets() {
    // A batch still arriving is dropped as well, or its puzzles would land during the match.
    if (!assetsLoaded && jigsawBatch == 0) return;
    // Batch numbers are never 0, so every call still waiting now fails its batch check and loads
    // nothing.
    jigsawBatch = 0;
    if (JigsawAssetLink::Get().clearAll) JigsawAssetLink::Get().clearAll();
    assetsLoaded = false;
}

ENGINE_BEHAVIOUR(AsyncScreenLoader);
