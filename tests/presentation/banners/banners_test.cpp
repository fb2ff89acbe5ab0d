// The match's text overlays on their real template: the power banner's texts and timeline, the speech
// bubble's lines, restarts and tap, and the stomp and title banners.
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include "core/event_manager.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/templates.h"
#include "presentation/banners/dialogue_text_manager.h"
#include "presentation/banners/helper_text_manager.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

// Plays the match's text overlays from their template on a hand-stepped clock and reads back what
// a player would see. A test raises an event or calls the helper, steps to a chosen time, then
// checks an item's text, alpha, scale or place, which the fixture looks up by id. The bubble asks
// the fixture whether the match has started, so a test can close that gate by clearing one flag.
// The last suite reuses the fixture in a shown window, once for each phone shape, to check that
// the words fit.
class BannersTest : public ::testing::Test {
protected:
    BannersTest() {
        overlay = engine::Instantiate("MatchBanners");
        game.Step(0.05);
        bubble = overlay.GetInChildren<DialogueTextManager>();
        // Reads the flag at each call, so a test may change it after the fixture is built.
        bubble->matchStarted = [this] { return started; };
    }
    engine::Widget Item(const char* id) const { return engine::Widget(overlay.Find(id)); }
    QString Text(const char* id) const { return engine::Label(overlay.Find(id)).text(); }
    bool Shown(const char* id) const { return Item(id).activeSelf(); }

    // Declared before the overlay, so the game exists when the template is instantiated and
    // outlives the handle to it.
    test::Game game;
    engine::Node overlay;
    DialogueTextManager* bubble = nullptr;
    bool started = true;
};

TEST_F(BannersTest, ThePowerBannerShowsTheCardsLineForThreeSecondsAndAQuarter) {
    HelperTextManager::PlayHelperTextAnime(PowerType::Freeze, 0);
    // Checked before any step: the flag drops within the call itself, so a caller that starts to
    // wait at once does not take the banner for finished.
    EXPECT_FALSE(HelperTextManager::IsAnimComplete());
    game.Step(0.1);
    EXPECT_TRUE(Shown("powerBackground"));
    EXPECT_EQ(Text("powerText"), "Frozen for one turn");
    EXPECT_EQ(Text("powerShadow"), "Frozen for one turn");
    game.Step(1.5);
    EXPECT_FLOAT_EQ(Item("powerText").alpha(), 1);
    EXPECT_FALSE(HelperTextManager::IsAnimComplete());
    game.Step(1.7);
    EXPECT_TRUE(HelperTextManager::IsAnimComplete());
    EXPECT_FALSE(Shown("powerBackground"));
    EXPECT_FALSE(Shown("powerText"));
}

// Each kind keeps one stored text. A variant with its own line overwrites it, and one without
// shows whatever was stored last, so the order of the calls below matters.
TEST_F(BannersTest, VariantsReplaceTheStoredTextOfTheirKind) {
    HelperTextManager::PlayHelperTextAnime(PowerType::Steal, 0);
    EXPECT_EQ(HelperTextManager::StoredText(PowerType::Steal), "Choose an enemy");
    // A variant without a text of its own shows what is stored now, not the authored line.
    HelperTextManager::PlayHelperTextAnime(PowerType::Steal, 5);
    EXPECT_EQ(Text("powerText"), "Choose an enemy");
    HelperTextManager::PlayHelperTextAnime(PowerType::Swap, 2);
    EXPECT_EQ(Text("powerText"), "Powers exchanged");
    HelperTextManager::PlayHelperTextAnime(PowerType::Thrice, 1);
    EXPECT_EQ(Text("powerText"), "Second extra roll");
    // Variant -1 has no line either, so the text stored by variant 1 stays.
    HelperTextManager::PlayHelperTextAnime(PowerType::Thrice, -1);
    EXPECT_EQ(Text("powerText"), "Second extra roll");
    // No Immune line was played in this test, so its text shows that the replacements above stayed
    // within their own kinds.
    EXPECT_EQ(HelperTextManager::StoredText(PowerType::Immune), "Immune for 2 turns");
}

// With no line to play, the banner counts as complete without a single step, so whoever waits for
// it goes on at once.
TEST_F(BannersTest, AKindWithoutALineHoldsNobody) {
    HelperTextManager::PlayHelperTextAnime(PowerType::Curse, 0);
    EXPECT_TRUE(HelperTextManager::IsAnimComplete());
}

TEST(BubbleTags, NamesAndNumbersFillTheirTags) {
    // One number serves both tags: 12 fills <steps> in the first case and 3 fills <cards> in the
    // third. A number of -1 means none was given, and its tag stays in the text as it is.
    const struct {
        QString text, name;
        int steps;
        QString expected;
    } cases[] = {
        {"<name> needs <steps> more\n steps to win", "Vexa", 12, "Vexa needs 12 more\n steps to win"},
        {"<name> needs <steps> more\n steps to win", "Vexa", -1, "Vexa needs <steps> more\n steps to win"},
        {"<name> has <cards>\n power cards left", "Vexa", 3, "Vexa has 3\n power cards left"},
        {"I need <steps> more steps to win", "", 4, "I need 4 more steps to win"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DialogueTextManager::ReplaceTags(c.text, c.name, c.steps, 0), c.expected)
            << c.text.toStdString();
}

// The second line comes 0.3 s after the first and restarts the fade; the third comes 1.0 s after
// that and changes only the words. Counted from the restart, the last two checks fall at 3.0 s,
// still shown, and 3.3 s, gone, on either side of 3.25.
TEST_F(BannersTest, ALineSoonAfterAnotherRestartsTheBubbleALaterOneOnlySwapsTheText) {
    EventManager::UserdialougeTextAnimEventCaller(DialougeType::UserUseDice, {}, -1);
    game.Step(0.3);
    EventManager::UserdialougeTextAnimEventCaller(DialougeType::Moving, {}, -1);
    EXPECT_EQ(bubble->shownText(), "I have already moved");
    EXPECT_LT(Item("helperBubble").alpha(), 0.1f);  // faded in again from nothing
    game.Step(1.0);
    ASSERT_TRUE(bubble->IsDialogueActive);
    EventManager::UserdialougeTextAnimEventCaller(DialougeType::UserWaitTurn, {}, -1);
    EXPECT_EQ(bubble->shownText(), "Waiting for my turn ");
    EXPECT_FLOAT_EQ(Item("helperBubble").alpha(), 1);
    // The first line's timing still holds: 3.25 s after the second started.
    game.Step(2.0);
    EXPECT_TRUE(Shown("helperBubble"));
    game.Step(0.3);
    EXPECT_FALSE(Shown("helperBubble"));
    EXPECT_FALSE(bubble->IsDialogueActive);
}

// The first tap falls about 0.2 s into the fade and is ignored, the second at about 0.6 s and is
// taken. The timeline alone would keep the bubble up for 3.25 s, so its early end is due to the
// tap.
TEST_F(BannersTest, APressClosesAFullyShownBubbleButNotOneFadingIn) {
    EventManager::UserdialougeTextAnimEventCaller(DialougeType::UserSelectWarrior, {}, -1);
    game.Step(0.2);
    game.TapAt({540, 1700});
    game.Step(0.4);
    ASSERT_TRUE(bubble->IsDialogueActive);
    game.TapAt({540, 1700});
    // The flag drops with the tap, while the item itself is checked 0.6 s later, after its fade.
    EXPECT_FALSE(bubble->IsDialogueActive);
    game.Step(0.6);
    EXPECT_FALSE(Shown("helperBubble"));
}

TEST_F(BannersTest, BeforeTheMatchHasStartedALineIsWrittenButNotShown) {
    // The gate holds back only the showing: the name still fills its tag and the text can be read
    // from the bubble.
    started = false;
    EventManager::UserdialougeTextAnimEventCaller(DialougeType::EnemyPortrait, "Vexa", -1);
    game.Step(0.6);
    EXPECT_EQ(bubble->shownText(), "Vexa is my enemy in this battlefield ");
    EXPECT_FALSE(Shown("helperBubble"));
}

// The banner names the round as the round label does ("Final Round"), not a turn.
TEST_F(BannersTest, TheTurnBannerPicksItsWordAndRestsLargeAndHidden) {
    // Turns 0 and 1 have words of their own, while 2 and 7 share one.
    const struct {
        int turn;
        const char* word;
    } cases[] = {{0, "Tie Breaker"}, {1, "Final Round"}, {2, "Second Last Round"}, {7, "Second Last Round"}};
    // All cases play on the same overlay, so each pass also shows that the banner can start again
    // from the state the last one left: hidden, at scale 10.
    for (const auto& c : cases) {
        EventManager::TurnTextAnimEventCaller(c.turn);
        game.Step(0.6);
        engine::Widget word = Item("stompWord");
        EXPECT_TRUE(word.activeSelf());
        EXPECT_EQ(word.Get("word").toString(), c.word);
        EXPECT_NEAR(word.localScale().x(), 1, 0.01);
        game.Step(3);
        EXPECT_FALSE(word.activeSelf()) << c.turn;
        EXPECT_NEAR(word.localScale().x(), 10, 0.01) << c.turn;
    }
}

// The raid banner uses the same word item as the turn banner, but settles at scale 0.8 where the
// turn's word settles at 1.
TEST_F(BannersTest, TheRaidBannerDropsAndSweepsItsShine) {
    EventManager::StompEffectTextAnimEventCaller();
    game.Step(0.4);
    engine::ShaderValues shine(overlay.Find("stompWord"));
    EXPECT_EQ(Item("stompWord").Get("word").toString(), "Tolvane!");
    EXPECT_NEAR(Item("stompWord").localScale().x(), 0.8f, 0.01);
    game.Step(0.5);
    // At 0.9 s the sweep is under way, so the bounds only say that it has moved on and has not
    // reached its end.
    EXPECT_GT(shine.GetFloat("_ShineLocation"), 0.2f);
    EXPECT_LT(shine.GetFloat("_ShineLocation"), 1);
}

TEST_F(BannersTest, TheTitleWordsCollideAndTheBannerEndsHidden) {
    EventManager::WordCollisionTextAnimEventCaller();
    game.Step(0.7);
    EXPECT_TRUE(Shown("leftWord"));
    // The words come to rest mirrored about the centre, 150 to each side.
    EXPECT_NEAR(Item("leftWord").anchoredPosition().x(), -150, 1);
    EXPECT_NEAR(Item("rightWord").anchoredPosition().x(), 150, 1);
    game.Step(3.5);
    // The flash and the ghosts are checked along with the words, since any item left active would
    // stay over the board.
    for (const char* id : {"titleBackdrop", "titleFlash", "leftWord", "rightWord", "leftGhost", "rightGhost"})
        EXPECT_FALSE(Shown(id)) << id;
}

// A box in window pixels.
QRectF Box(QQuickItem* item) {
    // Mapping to the scene takes the item's scale into account, so the box is the one drawn and
    // not the unscaled layout size.
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The banners as they rest, and the title while its words slide in, at each phone shape: the words lie
// within their ribbon and the window (pictures under TOLVANE_SHOTS).
class BannerPictures : public BannersTest, public testing::WithParamInterface<QSize> {};

TEST_P(BannerPictures, TheWordsRestWithinTheirRibbon) {
    if (!test::PrepareDisplay()) GTEST_SKIP() << "pictures need a display: run under xvfb-run";
    // The window takes its shape before it is shown, and the banners start only after that.
    game.Resize(GetParam());
    game.runtime().Show();
    // Turn 2 gives "Second Last Round", the longest of the turn banner's words and so the hardest
    // to fit.
    EventManager::TurnTextAnimEventCaller(2);
    game.Step(0.8);
    const QRectF ribbon = Box(game.Find("stompBackdrop")), word = Box(game.Find("stompWord"));
    // Only the height is compared with the ribbon here; the framing check below covers the window.
    EXPECT_GE(word.top(), ribbon.top());
    EXPECT_LE(word.bottom(), ribbon.bottom());
    // Qt names the class of a QML type with this suffix and then a number that can differ between
    // runs, so only the steady part is given.
    test::ExpectFramedInside(game.runtime().window(), {"BannerWord_QMLTYPE"}, "banner-second-last-turn",
                             GetParam());
    // Lets the turn banner finish, so that the title is alone in its pictures.
    game.Step(3);
    EventManager::WordCollisionTextAnimEventCaller();
    game.Step(0.3);
    const QString dir = qEnvironmentVariable("TOLVANE_SHOTS");
    // The sliding picture is only for looking at: without the variable nothing is saved. The size
    // in the name keeps one shape from overwriting another's.
    if (!dir.isEmpty())
        game.runtime().window()->grabWindow().save(
            QDir(dir).filePath(QString("banner-battle-begins-sliding-%1x%2.png")
                                   .arg(GetParam().width())
                                   .arg(GetParam().height())));
    // Brings the title to 0.7 s, the moment at which the words have met.
    game.Step(0.4);
    test::ExpectFramedInside(game.runtime().window(), {"BannerWord_QMLTYPE"}, "banner-battle-begins",
                             GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shapes, BannerPictures, test::kShapes, test::ShapeName);

}  // namespace
