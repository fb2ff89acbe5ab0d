// The sky manager dresses an arena for day or night: sky, moon, stars, torches, lights and arrow colour.
#include "presentation/scenery/sky_manager.h"

#include <gtest/gtest.h>

#include "engine/runtime/templates.h"
#include "support/game.h"

namespace {

// Checks how the sky manager turns a light setting and a tutorial flag into properties on the
// arena and its sky. Most tests go through one helper that builds an arena, configures its manager
// and runs a short step, then hands back what the checks read. The last test skips that helper, so
// the arena's own night flag decides.
struct Dressed {
    engine::Node arena;
    QObject* sky = nullptr;
    QColor arrows;
};

class SkyManagerTest : public ::testing::Test {
protected:
    // The name is set before Configure and the step, because the expected arrow colour depends on
    // the arena. The step gives the manager time to act before the sky is looked up.
    Dressed Dress(SkyManager::LightSetting setting, bool tutorial, const QString& arena = "Dandak") {
        Dressed d;
        d.arena = engine::Instantiate("ArenaView");
        d.arena.get()->setProperty("name", arena);
        auto* manager = d.arena.Get<SkyManager>();
        manager->Configure(setting, tutorial);
        manager->setHomeDirectionArrowColor = [&d](QColor c) { d.arrows = c; };
        game.Step(0.05);
        d.sky = d.arena.Find("sky").get();
        return d;
    }
    // Qt returns an invalid variant for an unknown property, which reads as false, so a misspelt
    // name would pass an EXPECT_FALSE.
    bool Sky(const Dressed& d, const char* what) const { return d.sky->property(what).toBool(); }
    float Arena(const Dressed& d, const char* what) const { return d.arena.get()->property(what).toFloat(); }

    test::Game game;
};

TEST_F(SkyManagerTest, ANightMatchShowsTheMoonStarsAndTorches) {
    const Dressed d = Dress(SkyManager::LightSetting::Night, false);
    // Stops the test here on a missing sky, since the Sky helper dereferences the pointer.
    ASSERT_TRUE(d.sky);
    EXPECT_TRUE(Sky(d, "night"));
    EXPECT_TRUE(Sky(d, "moonShown"));
    EXPECT_TRUE(Sky(d, "starsShown"));
    EXPECT_TRUE(Sky(d, "cloudsShown"));
    EXPECT_FALSE(Sky(d, "sunBeamShown"));
    // The scenery (and so its torches) and the light rig follow the arena's night flag.
    EXPECT_TRUE(d.arena.get()->property("night").toBool());
    EXPECT_TRUE(d.arena.get()->property("scenery").value<QObject*>()->property("night").toBool());
    EXPECT_FLOAT_EQ(Arena(d, "keyBrightness"), 0.75f);
    EXPECT_EQ(d.arrows, QColor("#F6D06F"));  // Dandak's night colour
}

TEST_F(SkyManagerTest, ADayMatchHidesTheStarsAndTorchesAndBrightensTheKey) {
    const Dressed d = Dress(SkyManager::LightSetting::Day, false, "Thar");
    EXPECT_FALSE(Sky(d, "night"));
    EXPECT_FALSE(Sky(d, "moonShown"));
    EXPECT_FALSE(Sky(d, "starsShown"));
    EXPECT_FALSE(d.arena.get()->property("night").toBool());
    EXPECT_FLOAT_EQ(Arena(d, "keyBrightness"), 1.35f);
    EXPECT_FLOAT_EQ(Arena(d, "nightLightBrightness"), 1.35f);
    EXPECT_EQ(d.arrows, QColor("#1B1440"));  // Thar's own day colour, dark on its sand
}

TEST_F(SkyManagerTest, ByDayInATutorialTheLightsKeepTheirStrength) {
    const Dressed d = Dress(SkyManager::LightSetting::Day, true);
    EXPECT_FLOAT_EQ(Arena(d, "keyBrightness"), 1.25f);
    // The same day setting outside a tutorial gives 1.35 here, and 1.35 rather than 1.25 for the
    // key light.
    EXPECT_FLOAT_EQ(Arena(d, "nightLightBrightness"), 0.75f);
    EXPECT_FALSE(Sky(d, "starsShown"));
}

// The night sky turns on its own, its stars and clouds carried round; by day it rests at its start.
TEST_F(SkyManagerTest, TheNightSkyTurnsAndTheDaySkyRests) {
    const Dressed night = Dress(SkyManager::LightSetting::Night, false);
    auto* manager = night.arena.Get<SkyManager>();
    const float start = manager->skyRotation();
    game.Step(120);
    EXPECT_NEAR(manager->skyRotation() - start, 90, 2) << "a quarter turn in two minutes";
    game.Step(400);
    // At 90 degrees per 120 s, the 520 s stepped so far make about 390, so an angle wrapped at 360
    // would fail.
    EXPECT_GT(manager->skyRotation(), 360) << "the turn goes on past a whole one";
    manager->Configure(SkyManager::LightSetting::Day, false);
    manager->AnimateSkyBox();
    game.Step(30);
    // At the night rate these 30 s would have added about 22 degrees.
    EXPECT_FLOAT_EQ(manager->skyRotation(), 0);
}

TEST_F(SkyManagerTest, UnconfiguredItTakesTheArenasOwnSetting) {
    engine::Node arena = engine::Instantiate("ArenaView");
    // Set before the first step, and Configure is never called, so this flag is the manager's only
    // source for the setting.
    arena.get()->setProperty("night", true);
    game.Step(0.05);
    EXPECT_EQ(arena.Get<SkyManager>()->lightSetting(), SkyManager::LightSetting::Night);
    EXPECT_TRUE(arena.Find("sky").get()->property("moonShown").toBool());
}

}  // namespace
