// A capture on Thar's real board, seen through the match camera: the weapon that strikes is drawn large and
// turned to the camera, and the resting die steps out of the way for the close-up, and for a Bulldoze
// charge, and comes back after.
#include <gtest/gtest.h>

#include <algorithm>

#include "dice/dice3d_events.h"
#include "dice/match_dice.h"
#include "engine/runtime/node3d.h"
#include "match/board/cell_handler.h"
#include "match/game_controller.h"
#include "match/player_controller.h"
#include "presentation/hud/hud_fixture.h"
#include "presentation/hud/power_slot.h"
#include "warriors/capture_vfx.h"
#include "warriors/warrior_controller.h"

namespace {

class CaptureCloseUp : public MatchHud {
protected:
    engine::Camera LiveCamera() const {
        return engine::Camera(
            engine::Node(scene.root().Find("arena").get()->property("camera").value<QObject*>()));
    }
    WarriorController* Victim() const { return driver->ActiveSeats().at(1)->warriorControllers.front(); }
    void Capture() {
        WarriorController* attacker = You().warriorControllers.front();
        attacker->WarriorCaptureAnimation(Victim()->currentCell, {Victim()}, true, true, false);
    }
};

// What the strike shows while the weapon is whole: its longest span on the canvas, in canvas pixels, and how
// squarely the plane it swings in faces the camera (1 square on, 0 edge on).
struct StrikeSeen {
    float span = 0;
    float facing = 1;
};

TEST_F(CaptureCloseUp, EachWeaponStrikesLargeAndTurnedToTheCamera) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    const engine::Camera live = LiveCamera();
    ASSERT_TRUE(live);
    // One step along the track, on the canvas: what the weapon is measured against.
    const CellPath& track = Victim()->currentPath;
    ASSERT_GT(track.size(), 2u);
    const float step =
        (live.WorldToCanvas(track[2]->GetCellPosition()) - live.WorldToCanvas(track[1]->GetCellPosition()))
            .toVector2D()
            .length();
    for (WeaponType weapon : {WeaponType::Gada, WeaponType::Sword, WeaponType::Trident, WeaponType::Axe}) {
        SCOPED_TRACE(int(weapon));
        driver->selectedWeaponSkin = weapon;
        CaptureVfx* fx = Victim()->CaptureVfxOf(weapon);
        ASSERT_NE(fx, nullptr);
        const engine::Node3D strike(fx->node().Find("strike"));
        Capture();
        StrikeSeen seen;
        bool shown = false, pictured = false;
        for (int frame = 0; frame < 240 && !(shown && fx->dissolve() > 0.99f); ++frame) {
            game.Step(1.0 / 60);
            if (shown && !pictured && fx->dissolve() > 0.05f) {
                SaveShot(QString("capture-blow-%1").arg(int(weapon)));  // just after the blow
                pictured = true;
            }
            if (fx->dissolve() > 0.01f) continue;
            shown = true;
            // The weapon from its grip to the end of its head, in its own frame.
            const engine::Node3D shown(fx->node().Find("strike").Find("weapon"));
            ASSERT_TRUE(shown);
            const QVector3D grip = live.WorldToCanvas(shown.TransformPoint({}));
            const QVector3D tip = live.WorldToCanvas(shown.TransformPoint({0, 0.25f, 0}));
            seen.span = std::max(seen.span, (tip - grip).toVector2D().length());
            const QVector3D face =
                (strike.TransformPoint({0, 0, 1}) - strike.TransformPoint({})).normalized();
            const QVector3D toCamera = (live.position() - strike.position()).normalized();
            seen.facing = std::min(seen.facing, std::abs(QVector3D::dotProduct(face, toCamera)));
        }
        EXPECT_TRUE(shown);
        EXPECT_GT(seen.span, 1.2f * step) << "the weapon is lost beside the warriors; a step is " << step;
        if (weapon != WeaponType::Trident) {
            EXPECT_GT(seen.facing, 0.7f) << "the blade swings edge on";
        }
        ASSERT_TRUE(game.StepUntil([&] { return !fx->node().activeSelf(); }, 15));
        game.Step(1);
    }
}

TEST_F(CaptureCloseUp, TheRestingDieStepsAsideForTheCloseUpAndComesBack) {
    Load({});
    ASSERT_TRUE(StepToPlayersRoll());
    Dice3dEvents* die = dice->die();
    ASSERT_NE(die, nullptr);
    EXPECT_NEAR(die->lookScale(), 1, 0.001f);
    CaptureVfx* fx = Victim()->CaptureVfxOf(driver->selectedWeaponSkin);
    ASSERT_NE(fx, nullptr);
    Capture();
    ASSERT_TRUE(game.StepUntil([&] { return fx->node().activeSelf(); }, 5));
    EXPECT_LT(die->lookScale(), 0.01f) << "the die would stand over the warriors";
    ASSERT_TRUE(game.StepUntil([&] { return fx->dissolve() < 0.01f; }, 5));
    EXPECT_LT(die->lookScale(), 0.01f);
    ASSERT_TRUE(game.StepUntil([&] { return die->lookScale() > 0.999f && !die->steppedAside(); }, 15));
    EXPECT_FALSE(fx->node().activeSelf()) << "the die is back only once the strike is over";
}

// The player's Bulldoze: the resting die is out of the way from the charge's tilt on, before the first
// strike, so that it hides neither the run nor the enemies ahead, and comes back once the charge has landed.
TEST_F(CaptureCloseUp, TheRestingDieStepsAsideForABulldozeChargeFromItsStart) {
    Load({PowerType::Bulldoze});
    ASSERT_TRUE(StepToPlayersRoll());
    Dice3dEvents* die = dice->die();
    ASSERT_NE(die, nullptr);
    // One warrior on the track, the others home, so that the charge needs no pick; an enemy four cells on.
    const std::vector<WarriorController*>& own = You().warriorControllers;
    WarriorController* charger = own.front();
    for (WarriorController* w : own) {
        w->currentCell->RemoveWarriorFromCell(w, false);
        w->state = w == charger ? WarriorState::Active : WarriorState::TolvaneDone;
    }
    charger->warCurrentIndex = 1;
    charger->currentCell = charger->currentPath.at(1);
    charger->self().SetPosition(charger->currentCell->GetCellPosition());
    charger->currentCell->AddWarriorToCell(charger, false);
    WarriorController* victim = Victim();
    CellHandler* ahead = charger->currentPath.at(5);
    const auto onVictimsRoute = std::ranges::find(victim->currentPath, ahead);
    ASSERT_NE(onVictimsRoute, victim->currentPath.end());
    victim->currentCell->RemoveWarriorFromCell(victim, false);
    victim->state = WarriorState::Tolvane;
    victim->warCurrentIndex = int(onVictimsRoute - victim->currentPath.begin());
    victim->currentCell = ahead;
    victim->self().SetPosition(ahead->GetCellPosition());
    ahead->AddWarriorToCell(victim, false);

    ASSERT_TRUE(game.Tap(Card(0).node().name()));
    game.Step(0.6);
    ASSERT_TRUE(game.Tap("Use"));
    ASSERT_TRUE(StepToPlayersRoll(20)) << "the card gives its roll";
    dice->Roll(4);
    const QVector3D start = charger->self().position();
    ASSERT_TRUE(game.StepUntil([&] { return (charger->self().position() - start).length() > 0.02f; }, 20))
        << "the charge runs";
    EXPECT_EQ(victim->currentCell, ahead) << "not struck yet";
    EXPECT_TRUE(die->steppedAside()) << "the die would stand over the charge";
    ASSERT_TRUE(game.StepUntil([&] { return !You().isBulldoze; }, 20)) << "the charge ends its move";
    EXPECT_EQ(charger->currentCell, charger->currentPath.at(6));
    EXPECT_NE(victim->currentCell, ahead) << "the enemy on the way was struck";
    ASSERT_TRUE(game.StepUntil([&] { return die->lookScale() > 0.999f && !die->steppedAside(); }, 15))
        << "the die comes back after the charge";
}

}  // namespace
