// The collection screen on the hub, by taps: what a new player owns, selecting, buying with enough,
// exactly enough and too few coins, skins that only come with a warrior, and the first-open markers. With
// TOLVANE_SHOTS set to a folder, every page is also written there as a picture at each shape.
#include <QQuickItem>

#include "engine/runtime/templates.h"
#include "liveops/booster_manager.h"
#include "roster/collection_directory.h"
#include "roster/collection_screen.h"
#include "roster/roster_fixture.h"
#include "roster/skin_rules.h"
#include "shell/user_interface.h"
#include "support/pictures.h"

namespace {

using Model = PlayerSaveData;

class Collections_ : public roster_test::RosterTest {
protected:
    CollectionScreen* Open(const Model& model, int coins) {
        return dynamic_cast<CollectionScreen*>(RosterTest::Open(model, coins, ScreenNames::CollectionScreen));
    }
};

TEST_F(Collections_, ANewPlayerOwnsTheDefaultsAndOnlyOwnedSkinsCanBeSelected) {
    ASSERT_NE(Open(Veteran(), 0), nullptr);
    EXPECT_FALSE(game.Find("diceMarbleBuy")) << "the selected skin shows its tick, not a button";
    EXPECT_TRUE(game.Find("diceTeakBuy"));
    ASSERT_TRUE(game.Tap("diceTeakBuy"));  // an owned skin's button only selects
    game.Step(0.5);
    EXPECT_EQ(Saved().skinCollections.selectedDiceSkin, DiceType::Teak);
    EXPECT_EQ(OpenPopup(ScreenNames::ShopScreen), nullptr);

    ASSERT_TRUE(game.Tap("diceSheesham"));  // not owned: it only shakes
    game.Step(1.2);
    EXPECT_EQ(Saved().skinCollections.selectedDiceSkin, DiceType::Teak);
    // A skin that comes with a bought warrior offers no purchase.
    EXPECT_FALSE(game.Find("diceVolcanoBuy"));

    ASSERT_TRUE(game.Tap("tabWeapons"));
    game.Step(0.5);
    EXPECT_FALSE(game.Find("weaponSwordBuy"));
    EXPECT_TRUE(game.Find("weaponGadaBuy"));
    EXPECT_TRUE(Saved().skinDiceCollectionOpened);
    EXPECT_FALSE(Saved().skinCastleCollectionOpened);
    ASSERT_TRUE(game.Tap("tabCastles"));
    game.Step(0.5);
    EXPECT_FALSE(game.Find("castleDefaultBuy"));
    EXPECT_TRUE(Saved().skinCastleCollectionOpened);

    // The coin count leads to the shop.
    ASSERT_TRUE(game.Tap("collectionCoins"));
    game.Step(1);
    ASSERT_NE(OpenPopup(ScreenNames::ShopScreen), nullptr);
    UserInterface::instance()->DestryPopup(OpenPopup(ScreenNames::ShopScreen), false, false, false);
    game.Step(1);

    ASSERT_TRUE(game.Tap("collectionBack"));
    game.Step(1);
    EXPECT_NE(Shown(ScreenNames::LevelSelectionScreen), nullptr);
}

// A page is built when its tab is first shown: each then holds every tile of its kind, with the preview of
// that kind alone and the owned and selected looks of what is saved, a pick made on an earlier page included.
TEST_F(Collections_, EachPageIsWholeWhenItsTabIsFirstShown) {
    Model model = Veteran();
    model.skinCollections.diceSkins.push_back(DiceType::Ruby);
    ASSERT_NE(Open(model, 0), nullptr);
    ASSERT_TRUE(game.Tap("diceRubyBuy"));
    game.Step(0.5);
    const char* tabs[] = {"tabDice", "tabWeapons", "tabCastles"};
    const char* kinds[] = {"dice", "weapon", "castle"};
    for (int page : {1, 2, 0}) {
        SCOPED_TRACE(tabs[page]);
        ASSERT_TRUE(game.Tap(tabs[page]));
        game.Step(0.5);
        const SkinKind kind = SkinKind(page);
        const Model saved = Saved();
        const auto& entries = Collections().pages[size_t(page)];
        for (size_t i = 0; i < entries.size(); ++i) {
            const QString name = SkinName(kind, entries[i].skin);
            QQuickItem* toggle = game.Find(kinds[page] + name);
            ASSERT_NE(toggle, nullptr) << qPrintable(name);
            const QQuickItem* tile = toggle->parentItem();
            EXPECT_EQ(tile->property("owned").toBool(), i == 0 || OwnsSkin(saved, kind, entries[i].skin));
            EXPECT_EQ(tile->property("selected").toBool(), SelectedSkin(saved, kind) == entries[i].skin);
            const auto previews = tile->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly);
            const auto loader = std::ranges::find_if(
                previews, [](const QQuickItem* item) { return item->inherits("QQuickLoader"); });
            ASSERT_NE(loader, previews.end());
            const auto* preview = qvariant_cast<QQuickItem*>((*loader)->property("item"));
            ASSERT_NE(preview, nullptr);
            if (kind == SkinKind::Weapon) {
                EXPECT_EQ(preview->property("source"), tile->property("weaponArt"));
            } else if (kind == SkinKind::Castle) {
                EXPECT_EQ(preview->property("stone"), tile->property("body"));
            } else {
                EXPECT_TRUE(preview->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly));
            }
        }
    }
    EXPECT_EQ(Saved().skinCollections.selectedDiceSkin, DiceType::Ruby);
}

TEST_F(Collections_, ASkinIsBoughtOnceWithEnoughCoins) {
    const int price = Collections().pages[size_t(SkinKind::Castle)][1].buyValue;  // GreyStone
    for (int coins : {price + 5, price, price - 1}) {
        SCOPED_TRACE(coins);
        ASSERT_NE(Open(Veteran(), coins), nullptr);
        ASSERT_TRUE(game.Tap("tabCastles"));
        game.Step(0.5);
        ASSERT_TRUE(game.Tap("castleGreyStoneBuy"));
        game.Tap("castleGreyStoneBuy");
        game.Step(0.5);
        const Model saved = Saved();
        const bool owned =
            std::ranges::count(saved.skinCollections.castleSkins, CastleSkinType::GreyStone) == 1;
        if (coins >= price) {
            EXPECT_EQ(Coins(), coins - price);
            EXPECT_TRUE(owned);
            EXPECT_EQ(saved.skinCollections.selectedCastleSkin, CastleSkinType::GreyStone);
        } else {
            EXPECT_EQ(Coins(), coins);
            EXPECT_FALSE(owned);
            EXPECT_EQ(saved.skinCollections.selectedCastleSkin, CastleSkinType::Default);
            EXPECT_NE(OpenPopup(ScreenNames::ShopScreen), nullptr);
        }
        scene.Destroy();
        game.Step(0.1);
    }
}

class CollectionsFit : public Collections_, public testing::WithParamInterface<QSize> {};

TEST_P(CollectionsFit, EveryPageLiesInsideTheWindow) {
    game.Resize(GetParam());
    Model model = Veteran();
    model.skinCollections.diceSkins.push_back(DiceType::Ruby);
    ASSERT_NE(Open(model, 2400), nullptr);
    // A skin bought earlier looks owned: no lock over it.
    QQuickItem* ruby = game.Find("diceRuby");
    ASSERT_NE(ruby, nullptr);
    EXPECT_TRUE(ruby->parentItem()->property("owned").toBool());
    for (QQuickItem* child : ruby->parentItem()->childItems())
        if (child->property("source").toString().contains("lock")) {
            EXPECT_FALSE(child->isVisible());
        }
    for (const char* tab : {"tabDice", "tabWeapons", "tabCastles"}) {
        ASSERT_TRUE(game.Tap(tab));
        game.Step(1);
        test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE"}, QString("collections-") + tab,
                                 GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CollectionsFit, test::kShapes, test::ShapeName);

}  // namespace
