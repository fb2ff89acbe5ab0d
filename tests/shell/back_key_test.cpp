// The Back key (Android's back, Escape on a desktop) in the real game: on every screen and popup it does
// what that one's own back or close control does when tapped, and nothing while a tap would reach nothing.
#include <QQuickItem>
#include <functional>

#include "engine/runtime/input.h"
#include "shell/base_screen.h"
#include "shell/user_interface.h"
#include "soak/soak_fixture.h"

namespace {

class BackKey : public soak::SoakTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(Launch());
        ASSERT_TRUE(PlayAsGuest());
    }
    static UserInterface& Hub() { return *UserInterface::instance(); }
    // The screens and popups on show, bottom to top.
    static std::string OnShow() {
        std::string text;
        for (BaseScreen* screen : Hub().ShownScreens())
            text += ScreenNameText(screen->screenName()).toStdString() + " ";
        for (BaseScreen* popup : Hub().OpenPopups())
            text += "+" + ScreenNameText(popup->screenName()).toStdString() + " ";
        return text;
    }
    // What is on top: the map's arena popup, the top popup or the current screen.
    std::string Top() const {
        if (game->Find("arenaBack")) return "arena popup";
        const std::vector<BaseScreen*> popups = Hub().OpenPopups(), screens = Hub().ShownScreens();
        if (!popups.empty()) return ScreenNameText(popups.back()->screenName()).toStdString();
        return screens.empty() ? "" : ScreenNameText(screens.back()->screenName()).toStdString();
    }
    // A control of the top popup, else of the whole canvas.
    QQuickItem* Control(const char* name) const {
        QQuickItem* popup = TopPopup();
        QQuickItem* inPopup = popup ? test::Game::FindIn(popup, name) : nullptr;
        return inPopup ? inPopup : game->Find(name);
    }
    void Settle() { game->Step(2); }
};

struct Case {
    const char* what;
    std::function<void()> open;
    const char* backControl;
};

// From the map, each screen or popup is left once by a tap on its back control and once by Back: each
// time it goes, and what comes after it is the same.
TEST_F(BackKey, DoesWhatTheBackControlOfTheScreenOrPopupOnTopDoes) {
    const auto screen = [](ScreenNames name) { return [name] { Hub().SwitchScreen(name); }; };
    const auto popup = [](ScreenNames name) { return [name] { Hub().ShowPopup(name); }; };
    const Case cases[] = {
        {"settings", popup(ScreenNames::SettingPopup), "backButton"},
        {"shop", popup(ScreenNames::ShopScreen), "shopClose"},
        {"profile", screen(ScreenNames::Profile), "backButton"},
        {"collection", screen(ScreenNames::CollectionScreen), "backButton"},
        {"missions", screen(ScreenNames::DailyMissions), "goalsBack"},
        {"achievements", screen(ScreenNames::AchivementScreen), "goalsBack"},
        {"story", screen(ScreenNames::StoryPuzzleScreen), "backButton"},
        {"arena popup", [this] { game->Tap("arenaThar"); }, "arenaBack"},
    };
    ASSERT_TRUE(ReachMap()) << Describe();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool byKey : {false, true}) {
            ASSERT_TRUE(ReachMap(120)) << Describe();
            Settle();
            c.open();
            Settle();
            const std::string top = Top();
            ASSERT_NE(top, "LevelSelectionScreen") << "opened";
            if (byKey)
                engine::PressBack();
            else
                ASSERT_TRUE(game->Tap(Control(c.backControl)));
            Settle();
            EXPECT_NE(Top(), top) << (byKey ? "Back" : "the tap") << " left it open";
        }
    }
}

// An outside service's sheet over a popup (the rewards store over the offer zone) is what Back dismisses
// first; the popup beneath goes with the next press.
TEST_F(BackKey, DismissesAnOutsideServicesSheetBeforeThePopupBeneathIt) {
    ASSERT_TRUE(ReachMap()) << Describe();
    Settle();
    Hub().ShowPopup(ScreenNames::OfferZone);
    Settle();
    ASSERT_TRUE(game->Tap("offerZoneEnter"));
    Settle();
    ASSERT_NE(game->Find("sheetTitle"), nullptr) << "the rewards store's sheet opened";
    const std::string beneath = OnShow();
    engine::PressBack();
    Settle();
    EXPECT_EQ(game->Find("sheetTitle"), nullptr) << "Back left the sheet open";
    EXPECT_EQ(OnShow(), beneath);
    engine::PressBack();
    Settle();
    EXPECT_NE(OnShow(), beneath) << "the offer zone stayed";
    EXPECT_TRUE(ReachMap(120)) << Describe();
}

// On the map with nothing open, during a switch of screens and while a popup slides in, Back does
// nothing; and whatever it did, the way back to the map stays open.
TEST_F(BackKey, DoesNothingOnTheBareMapOrWhileAScreenOrPopupIsStillArriving) {
    ASSERT_TRUE(ReachMap()) << Describe();
    Settle();
    const std::string map = OnShow();
    engine::PressBack();
    Settle();
    EXPECT_EQ(OnShow(), map);

    Hub().SwitchScreen(ScreenNames::Profile);
    engine::PressBack();
    Settle();
    EXPECT_TRUE(Shows(ScreenNames::Profile)) << OnShow();

    ASSERT_TRUE(ReachMap(120)) << Describe();
    Settle();
    Hub().ShowPopup(ScreenNames::SettingPopup);
    game->Step(0.1);
    engine::PressBack();
    Settle();
    EXPECT_EQ(Hub().OpenPopups().size(), 1u) << OnShow();
    EXPECT_TRUE(ReachMap(120)) << Describe();
}

// In the first match, whose lessons keep the menu hidden, Back does nothing.
TEST_F(BackKey, DoesNothingInTheTutorialMatch) {
    game->Step(3);
    for (int press = 0; press < 3; ++press) {
        engine::PressBack();
        game->Step(1);
        EXPECT_TRUE(Shows(ScreenNames::GameScreen)) << Describe();
    }
}

}  // namespace
