/*
 * Shows the three skin pages and carries each tap on a tile into the player's data. Awake wires
 * the buttons and opens the first tab, FadeInTab has a page built from the collection directory
 * when it is still empty, and the listeners of each tile lead to AvatarSelectionChanged or
 * BuySkin. When one of these succeeds it calls Refresh, which sets the owned and selected marks
 * again on the tiles built so far.
 */
#include "roster/collection_screen.h"

#include "core/audio_controller.h"
#include "core/engagement_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/time/delay.h"
#include "engine/time/tween.h"
#include "liveops/booster_manager.h"
#include "liveops/coin_payment.h"
#include "roster/coin_price.h"
#include "roster/skin_rules.h"
#include "shell/user_interface.h"

ENGINE_BEHAVIOUR(CollectionPreview);
ENGINE_BEHAVIOUR(CollectionScreen);

namespace {

constexpr const char* kKindNames[] = {"dice", "weapon", "castle"};

// The dice and weapon pages share one first-open flag, the castles have their own.
bool& OpenedFlag(PlayerSaveData& model, int tab) {
    // Returns a reference so that the tab listener can both test and set the flag; it is valid
    // only as long as `model`.
    return tab == int(SkinKind::Castle) ? model.skinCastleCollectionOpened : model.skinDiceCollectionOpened;
}

}  // namespace

void CollectionScreen::Awake() {
    BaseScreen::Awake();
    backButton.AddListener([this] { GoBackScreen(); }, watch());
    coinButton.AddListener([] { OfferCoinShop(); }, watch());
    UpdateCoins();
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Subscribe(this, &CollectionScreen::UpdateCoins);
    // A copy, because OpenedFlag needs a model it could change; nothing is written back from here.
    PlayerSaveData model = *UserInterface::instance()->runTimeData();
    for (size_t i = 0; i < collectionTabs.size() && i < 3; ++i) {
        notificationIcons[i].SetActive(!OpenedFlag(model, int(i)));
        notificationIcons[i]
            .TweenMoveBy(QVector2D(0, 20), 0.6f)
            .Loops(engine::kForever, engine::Loop::Yoyo)
            .RealTime();
        collectionTabs[i].AddListener(
            [this, i] {
                FadeInTab(int(i), true);
                auto* hub = UserInterface::instance();
                PlayerSaveData saved = hub->playerSaveData();
                if (!OpenedFlag(saved, int(i))) {
                    OpenedFlag(saved, int(i)) = true;
                    hub->SetPlayerSaveData(saved);
                    notificationIcons[i].SetActive(false);
                }
            },
            watch());
    }
    // Opens the first page without going through its tab's listener, so no first-open flag is set
    // until a tab is tapped.
    FadeInTab(0, false);
}

void CollectionScreen::OnDestroy() {
    // The wallet is looked up again instead of being kept from Awake, so a manager that is absent
    // by now is skipped.
    if (auto* wallet = BoosterManager::instance())
        wallet->updateCoinCounts.Unsubscribe(this, &CollectionScreen::UpdateCoins);
}

// Must run once per page: it appends to tiles[page] without clearing it, and a second run would
// show each skin twice. FadeInTab ensures this by calling it only while the list is empty.
void CollectionScreen::BuildPage(SkinKind kind) {
    const CollectionDirectory& directory = Collections();
    const size_t page = size_t(kind);
    for (const CollectionDirectory::Tile& entry : directory.pages[page]) {
        auto* tile = tileTemplate.Instantiate(pages[page].node()).Get<CollectionPreview>();
        tile->kind = kind;
        tile->skin = entry.skin;
        tile->buyValue = entry.buyValue;
        tile->isFree = entry.isFree;
        const engine::Widget root = tile->root();
        const QString name = SkinName(kind, entry.skin);
        root.Set("kind", kKindNames[page]);
        root.Set("skinName", name);
        root.Set("price", entry.buyValue);
        root.Set("free", entry.isFree);
        if (kind == SkinKind::Dice) {
            // The tile's index is worked out from its address, so `entry` must stay a reference
            // into the page and not become a copy. The third tile gives 2 and reads diceSkins[2],
            // which the loader filled from the same record.
            const auto& colours = directory.diceSkins[size_t(&entry - directory.pages[page].data())];
            root.Set("body", colours.Mat);
            root.Set("edge", colours.EdgeMat);
            root.Set("dots", colours.dotsMat);
        } else if (kind == SkinKind::Castle) {
            // A castle tile shows only the colour of the first model, the Pentagon.
            root.Set("body",
                     directory.castleSkins[size_t(&entry - directory.pages[page].data())].material[0]);
        } else {
            root.Set("weaponArt", "art/roster/weapons/" + name.toLower());
        }
        // For the die "Marble" this gives "diceMarble", and "diceMarbleBuy" for its buy button.
        const QString id = QString(kKindNames[page]) + name;
        tile->toggle.Set("objectName", id);
        tile->buyButton.Set("objectName", id + "Buy");
        tile->toggle.AddListener([this, tile] { AvatarSelectionChanged(*tile, true); }, watch());
        tile->buyButton.AddListener([this, tile] { BuySkin(*tile); }, watch());
        tiles[page].push_back(tile);
    }
    Refresh();
}

void CollectionScreen::Refresh() {
    const PlayerSaveData& model = *UserInterface::instance()->runTimeData();
    for (size_t page = 0; page < tiles.size(); ++page)
        for (size_t i = 0; i < tiles[page].size(); ++i) {
            CollectionPreview& tile = *tiles[page][i];
            // The first tile is the collection's default and always looks owned.
            tile.root().Set("owned", i == 0 || OwnsSkin(model, tile.kind, tile.skin));
            tile.root().Set("selected", SelectedSkin(model, tile.kind) == tile.skin);
        }
}

void CollectionScreen::FadeInTab(int tab, bool playAudio) {
    shownTab = tab;
    // A page is built when first shown.
    if (tiles[size_t(tab)].empty()) BuildPage(SkinKind(tab));
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i].SetActive(int(i) == tab);
        collectionTabs[i].Set("style", int(i) == tab ? "primary" : "danger");
    }
    // Alpha goes back to zero first, so a page shown before fades in again too.
    pages[size_t(tab)].SetAlpha(0);
    pages[size_t(tab)].TweenAlpha(1, 0.3f).RealTime();
    if (playAudio) PlayClip("sound/ui/slide");
}

void CollectionScreen::AvatarSelectionChanged(CollectionPreview& tile, bool playAudio) {
    auto* hub = UserInterface::instance();
    PlayerSaveData model = hub->playerSaveData();
    // SelectSkin works on a local copy, and a refusal returns before SetPlayerSaveData, so a
    // locked tile leaves the stored data as it was.
    if (!SelectSkin(model, tile.kind, tile.skin)) {
        PlayClip("sound/ui/locked");
        // A shake still running is ended first, so quick taps do not pile up shakes.
        tile.lockImage.KillTweens(true);
        tile.lockImage.TweenShakePosition(QVector2D(5, 0), 1, 10, 0);
        tile.buyButton.KillTweens(true);
        tile.buyButton.TweenShakePosition(QVector2D(5, 0), 1, 10, 0);
        return;
    }
    if (playAudio) PlayClip("sound/ui/select");
    // Stored before Refresh, which reads the hub's data and not this copy.
    hub->SetPlayerSaveData(model);
    Refresh();
}

void CollectionScreen::BuySkin(CollectionPreview& tile) {
    auto* hub = UserInterface::instance();
    PlayerSaveData model = hub->playerSaveData();
    // A buy tap on an owned skin selects it and costs nothing.
    if (OwnsSkin(model, tile.kind, tile.skin)) return AvatarSelectionChanged(tile, true);
    // Free skins are not sold for coins; they come with a bought warrior.
    if (tile.isFree) return;
    const CoinPrice price{tile.buyValue, SkinBoughtEvent(tile.kind, tile.skin)};
    // The skin is added to the model that the payment hands to the callback, not to `model` above,
    // which only served the ownership test. Any result other than Paid ends here without sound or
    // fireworks.
    if (PayWithCoins(price, [&](PlayerSaveData& paid) { OwnSkin(paid, tile.kind, tile.skin); }) !=
        CoinPayment::Paid)
        return;
    PlayClip("sound/ui/stamp");
    if (auto* audio = AudioController::con()) audio->FirecrackerSource1.Play();
    crackerParent.Play();
    // The delayed stop uses `this`, so the screen's watch is passed as its owner.
    engine::Delay(1.2f, [this] { crackerParent.Stop(); }, {.owner = watch()});
    Refresh();
}

void CollectionScreen::UpdateCoins() {
    coinText.SetText(CoinText());
}

void CollectionScreen::PlayClip(const char* clip) const {
    if (auto* audio = AudioController::con()) audio->PlayUISFX(engine::LoadClip(clip), false);
}
