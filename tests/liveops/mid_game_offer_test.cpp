// The mid-match offer by taps: the narrator's lines go round in order and wrap under a sweep of light,
// the continue button pauses the match for the advertisement and leads back to the game screen when it
// closes; with advertisements removed or none loaded it leads back at once, unpaused. The HUD's button is
// offered only when an advertisement can be shown.
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/core/clock.h"
#include "live_ops_fixture.h"
#include "liveops/google_ad_manger.h"
#include "liveops/midgame/mid_game_offer.h"
#include "shell/user_interface.h"
#include "support/pictures.h"

namespace liveops_test {
namespace {

class MidGameOffer : public LiveOpsTest {
protected:
    // Stores the flag before opening, since the hub starts from the stored player. Whatever the
    // presenter then has waiting is answered, so that nothing stands in front of the offer.
    void OpenWith(bool removeAds) {
        PlayerSaveData model = Veteran();
        model.removeAdsBought = removeAds;
        StorePlayer(model);
        Open(true, "LiveOpsMidGameHubFixture");
        game.Step(5);
        while (services->headlessPresenter().Waiting()) services->headlessPresenter().Answer(1);
        // Open cleared only the switches of its first half second; these are from the five seconds
        // since.
        switches.clear();
    }
    void LoadUnit() {
        liveops::PrepareMidGameOffer();
        game.Step(3);
    }
    // Shows the popup directly, whether or not an advertisement is ready, and returns the
    // narrator's line. The text is looked up by its QML id in the button's context. An empty
    // string means that the button or the text was not found.
    QString Offer() {
        hub().ShowPopup(ScreenNames::MidGameAdpopup, {}, true);
        game.Step(1);
        QQuickItem* button = game.Find("midGameContinue");
        if (!button) return {};
        QObject* line = qmlContext(button)->objectForName("dialogueText");
        return line ? line->property("text").toString() : QString();
    }
    // The link outlives the test, and the handlers set on it capture the test's locals by
    // reference, so the handler is cleared before anything can call it again.
    void TearDown() override {
        MidGameOfferLink::Get().showOfferButton = {};
        engine::clock().SetTimeScale(1);
    }
};

// With advertisements removed, continuing never pauses the match, so five offers can follow one
// another. The lines repeat after four: from 0 the stored index goes 1, 2, 3, 0, 1, so the fifth
// offer shows the first line again.
TEST_F(MidGameOffer, TheLinesGoRoundInOrderUnderASweepOfLight) {
    OpenWith(true);
    std::vector<QString> lines;
    for (int offer = 0; offer < 5; ++offer) {
        lines.push_back(Offer());
        ASSERT_FALSE(lines.back().isEmpty()) << offer;
        if (offer == 0) {
            QObject* shine = qmlContext(game.Find("midGameContinue"))->objectForName("tipShine");
            ASSERT_TRUE(shine);
            const auto at = [&] { return shine->property("shineLocation").toDouble(); };
            // Waits for the light to be near the middle of the text, so that the framing is
            // checked in mid-sweep.
            EXPECT_TRUE(game.StepUntil([&] { return at() > 0.3 && at() < 0.7; }, 3));
            test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE", "KitButton_QMLTYPE"},
                                     "mid-game-offer", game.runtime().window()->size());
            EXPECT_TRUE(game.StepUntil([&] { return at() == 0; }, 3)) << "the sweep starts over";
        }
        ASSERT_TRUE(game.Tap("midGameContinue"));
        game.Step(1);
    }
    EXPECT_EQ(lines[4], lines[0]);
    EXPECT_NE(lines[1], lines[0]);
    EXPECT_EQ(model().MidgameAdDialogueIndex, 1);
}

TEST_F(MidGameOffer, ContinuingPausesTheMatchForTheAdvertisement) {
    OpenWith(false);
    LoadUnit();
    int offered = 0;
    // Stands in for the HUD's button and opens the offer at once, as a tap would.
    MidGameOfferLink::Get().showOfferButton = [&offered](const std::function<void()>& open) {
        ++offered;
        open();
    };
    ASSERT_TRUE(liveops::OfferMidGameAd());
    game.Step(1);
    EXPECT_EQ(offered, 1);
    ASSERT_TRUE(game.Tap("midGameContinue"));
    game.Step(0.5);
    // The match stays stopped until the presenter's card is answered.
    EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 0);
    ASSERT_TRUE(services->headlessPresenter().Answer(0));  // the card closed
    game.Step(1);
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back(), ScreenNames::GameScreen);
}

// Each round leaves one reason to refuse. In the first a unit is requested but advertisements are
// removed; in the second they are allowed but no unit was loaded. The handler fails the test if
// the offer is made anyway.
TEST_F(MidGameOffer, WithoutAnAdvertisementTheMatchGoesOnAtOnce) {
    for (bool removed : {true, false}) {
        SCOPED_TRACE(removed ? "removed" : "none loaded");
        OpenWith(removed);
        if (removed) LoadUnit();
        MidGameOfferLink::Get().showOfferButton = [](const std::function<void()>&) { FAIL() << "offered"; };
        EXPECT_FALSE(liveops::OfferMidGameAd());
        // The offer was refused, so the popup is opened directly to check its way back to the
        // game.
        Offer();
        ASSERT_TRUE(game.Tap("midGameLater"));
        game.Step(0.5);
        EXPECT_FLOAT_EQ(engine::clock().TimeScale(), 1);
        ASSERT_FALSE(switches.empty());
        EXPECT_EQ(switches.back(), ScreenNames::GameScreen);
        // The next round opens a new hub and managers, so this round's are destroyed first and
        // given a few frames to go.
        if (scene) scene.Destroy();
        if (managers) managers.Destroy();
        if (shopNode) shopNode.Destroy();
        game.Step(0.1);
    }
}

// A match offers once, from the first turn of its second half; never in the tutorial or to a new player.
TEST_F(MidGameOffer, AMatchOffersOnceFromTheMiddleOfItsTurns) {
    OpenWith(false);
    int offered = 0;
    MidGameOfferLink::Get().showOfferButton = [&offered](const std::function<void()>&) { ++offered; };
    struct Case {
        bool tutorial;
        int wins;
        int expected;
    };
    // Only the first case may offer: the second is a tutorial, and the third has just 2 wins.
    for (const Case c : {Case{false, 10, 1}, Case{true, 10, 0}, Case{false, 2, 0}}) {
        SCOPED_TRACE(c.wins + 100 * c.tutorial);
        offered = 0;
        liveops::MidGameOfferSchedule schedule;
        schedule.Begin(c.tutorial, c.wins);
        game.Step(3);
        // Of six turns, 1 to 3 are the first half and must offer nothing. Turn 4 makes the offer,
        // and turns 5 and 6 must not repeat it, so the count ends at exactly 1.
        for (int turn = 1; turn <= 3; ++turn) schedule.Poll(turn, 6);
        EXPECT_EQ(offered, 0);
        for (int turn = 4; turn <= 6; ++turn) schedule.Poll(turn, 6);
        EXPECT_EQ(offered, c.expected);
        // Loads a unit for the next case, so that its 0 comes from the tutorial or the win count
        // and not from a missing advertisement.
        GoogleAdManger::instance()->Run(GoogleAdManger::instance()->LoadMidGameInterAD());
        game.Step(3);
    }
}

}  // namespace
}  // namespace liveops_test
