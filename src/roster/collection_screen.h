#pragma once
// The collection screen: a page of skin tiles for the dice, the weapons and the castles. A tile not owned
// shows its price (or that it comes with a warrior) and shakes when picked; buying it for coins owns and
// selects it. Every change is written to the player model at once, and the match reads it from then on. Each
// page is built the first time its tab is shown.
#include <array>
#include <vector>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "roster/collection_directory.h"
#include "shell/base_screen.h"

class CollectionPreview : public engine::Behaviour {
public:
    SkinKind kind = SkinKind::Dice;
    int skin = 0;
    int buyValue = 0;
    bool isFree = false;
    engine::Widget root() const { return engine::Widget(node()); }
    engine::Button toggle{this, "toggle"};
    engine::Button buyButton{this, "buyButton"};
    engine::Widget lockImage{this, "lockImage"};
};

class CollectionScreen : public BaseScreen {
public:
    void FadeInTab(int tab, bool playAudio);
    // Selects an owned skin; a skin not owned shakes with the lock sound.
    void AvatarSelectionChanged(CollectionPreview& tile, bool playAudio);
    void BuySkin(CollectionPreview& tile);
    int currentTab() const { return shownTab; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildPage(SkinKind kind);
    void Refresh();
    void UpdateCoins();
    void PlayClip(const char* clip) const;

    engine::TemplateRef tileTemplate{this, "tileTemplate"};
    engine::List<engine::Button> collectionTabs{this, "collectionTabs"};
    engine::List<engine::Widget> notificationIcons{this, "notificationIcons"};
    engine::List<engine::Widget> pages{this, "pages"};
    engine::Button backButton{this, "backButton"};
    engine::Button coinButton{this, "coinButton"};
    engine::Label coinText{this, "coinText"};
    engine::Particles crackerParent{this, "crackerParent"};

    std::array<std::vector<CollectionPreview*>, 3> tiles;
    int shownTab = 0;
};
