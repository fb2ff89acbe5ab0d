#pragma once
// Fills the hub's screen registry when the main scene starts: first the templates that ship with the scene,
// then, a few each frame, those of one line-up (line-up 1 when a match is to be resumed, else line-up 0).
#include <QStringList>
#include <QVariantList>

#include "core/singleton.h"
#include "engine/runtime/fields.h"

class ScreenHolder;

struct ScreenLoadingLineUp {
    QStringList firstBatch;  // into the screen list
    QStringList popups;      // into the popup list
    QStringList thirdBatch;  // into the screen list
};

class AsyncScreenLoader : public SingletonBaseClass<AsyncScreenLoader> {
public:
    // Requests every template of the line-up; each lands in the registry when its load completes.
    void LoadBatches(const ScreenLoadingLineUp& lineUp);
    std::vector<ScreenLoadingLineUp> lineUps() const;
    // Loads the jigsaw puzzles by address, a few a frame, and has the table read when the last arrives.
    // Nothing happens while they are loaded or a load is under way.
    void LoadJigsawAssets();
    // Empties the jigsaw lists, before a match; nothing happens unless they are loaded.
    void ReleaseJigsawAssets();
    bool jigsawAssetsLoaded() const { return assetsLoaded; }

protected:
    void Awake() override;

private:
    void Request(const QString& address, bool popup, int order);
    // Hands the registry's entries of the popups to make ahead to its keeper.
    void KeepPopupsAhead(ScreenHolder& registry) const;

    engine::Tuned<QStringList> initScreens{this, "initScreens", {}};
    engine::Tuned<QStringList> initPopups{this, "initPopups", {}};
    engine::Tuned<QStringList> popupsMadeAhead{this, "popupsMadeAhead", {}};
    engine::Tuned<QVariantList> lineUpList{this, "lineUps", {}};
    engine::Tuned<QStringList> jigsawAssets{this, "jigsawAssets", {}};
    bool assetsLoaded = false;
    int jigsawBatch = 0;  // the batch under way; 0 when none
    int batchCount = 0;
};
