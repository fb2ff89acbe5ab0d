// Pictures of the warriors' effects from the real window, for a person to look at: the arrow volley in
// flight and the mace mid-blow. They need a display (run under xvfb-run); elsewhere they skip. What they
// check is only that the effect drew over the board.
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickWindow>

#include "core/event_manager.h"
#include "engine/runtime/templates.h"
#include "engine/runtime/widget.h"
#include "presentation/effects/arrow_vfx.h"
#include "presentation/effects/card_vfx.h"
#include "support/pictures.h"
#include "warriors/capture_vfx.h"
#include "warriors/warrior_fixture.h"

namespace {

// The window's picture, saved under `name`; a picture without a name is only compared against.
QImage Shoot(test::Game& game, const QString& name) {
    game.Step(1.0 / 60);
    QImage image = game.runtime().window()->grabWindow();
    if (!name.isEmpty())
        image.save(QDir(qEnvironmentVariable("TOLVANE_SHOTS", QDir::tempPath()))
                       .filePath("effects_" + name + ".png"));
    return image;
}

// How many pixels differ between two pictures of the same board.
int Changed(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); y += 3)
        for (int x = 0; x < a.width(); x += 3) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(EffectPictures, TheVolleyInFlightAndTheMaceMidBlow) {
    if (!test::PrepareDisplay()) GTEST_SKIP() << "pictures need a display: run under xvfb-run";
    test::ExpectWarning noFloatTextures("Particles not supported");
    test::WarriorBoard board;
    WarriorController* target = board.Place(board.b, 0, WarriorState::Active, 2);
    const QImage still = Shoot(board.game(), "board");

    target->node().GetInChildren<ArrowVFX>(true)->FireArrow(nullptr);
    board.game().Step(0.7);
    EXPECT_GT(Changed(still, Shoot(board.game(), "volley")), 40);
    board.game().Step(1);

    CaptureVfx* mace = target->CaptureVfxOf(WeaponType::Gada);
    mace->Show(true);
    mace->AnimateGada(target);
    board.game().Step(0.55);
    EXPECT_GT(Changed(still, Shoot(board.game(), "mace")), 40);
}

TEST(EffectPictures, AHandOfCardsWithOnePickedAndAnOrbOpening) {
    if (!test::PrepareDisplay()) GTEST_SKIP() << "pictures need a display: run under xvfb-run";
    test::ExpectWarning noFloatTextures("Particles not supported");
    test::Game game;
    game.runtime().Show();
    const QImage empty = Shoot(game, {});  // the empty window, nothing to look at
    const char* kinds[] = {"arrows", "freeze", "crush"};
    std::vector<engine::Node> cards;
    for (int i = 0; i < 3; ++i) {
        engine::Node card = engine::Instantiate("HandCardVfx");
        card.get()->setProperty("kind", kinds[i]);
        engine::Widget(card).SetPosition({260.0f + 280 * i, 700});
        cards.push_back(card);
    }
    engine::Node played = engine::Instantiate("PlayedCardVfx");
    engine::Widget(played).SetPosition({540, 1400});
    game.Step(0.1);
    auto* picked = cards[1].Get<CardInSlotVfx>();
    picked->StartCardElementAnim();
    picked->ChangeCardBorderVisiblity(0.95f);
    picked->CardShineEffect(0, 1);
    EventManager::ActivateOrbVfxEventCaller(Material(played.Find("orb")));
    game.Step(0.7);
    EXPECT_GT(Changed(empty, Shoot(game, "hand")), 400);
}

}  // namespace
