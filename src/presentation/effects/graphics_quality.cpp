/*
 * Keeps the chosen graphics level in the hub's player data, or in a local variable when there is
 * no hub, and raises an event with each change. Each enabled GraphicsLevel answers that event by
 * setting a flag on its own item.
 */
#include "presentation/effects/graphics_quality.h"

#include <QPointer>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/handle.h"
#include "engine/runtime/qml_singleton.h"
#include "shell/user_interface.h"

namespace GraphicsQuality {

namespace {
int chosenWithoutHub = kHigh;
}  // namespace

int Current() {
    auto* hub = UserInterface::instance();
    return hub && hub->runTimeData() ? hub->runTimeData()->QualitySettings : chosenWithoutHub;
}

void ShareCurrent() {
    // The guarded pointer turns null if the object is destroyed, and the next call then looks it
    // up again.
    static QPointer<QObject> setting;
    if (!setting) setting = engine::QmlSingleton("GraphicsSetting");
    setting->setProperty("high", IsHigh(Current()));
}

void ChangeQualitySetting(int level) {
    if (auto* hub = UserInterface::instance()) {
        PlayerSaveData model = hub->playerSaveData();
        model.QualitySettings = level;
        hub->SetPlayerSaveData(model);
    } else {
        // Must come before ShareCurrent, which reads the level back through Current.
        chosenWithoutHub = level;
        ShareCurrent();
    }
    // Raised after storing, so a listener that asks for Current already gets the new level.
    QualityChanged.Raise(level);
}

void ApplyWithoutStoring(int level) {
    QualityChanged.Raise(level);
}

}  // namespace GraphicsQuality

// Puts the stored graphics level on its item's `highQuality` flag, and follows every change; the level at
// waking also goes on its `depthFirst` flag, which keeps it.
class GraphicsLevel : public engine::Behaviour {
protected:
    void Awake() override {
        engine::Handle(node()).Set("depthFirst", GraphicsQuality::IsHigh(GraphicsQuality::Current()));
    }
    void OnEnable() override {
        // Changes raised while this was disabled went unheard, so the current level is applied
        // before listening again.
        Apply(GraphicsQuality::Current());
        GraphicsQuality::QualityChanged.Subscribe(this, &GraphicsLevel::Apply);
    }
    void OnDisable() override { GraphicsQuality::QualityChanged.Unsubscribe(this, &GraphicsLevel::Apply); }

private:
    void Apply(int level) { engine::Handle(node()).Set("highQuality", GraphicsQuality::IsHigh(level)); }
};

ENGINE_BEHAVIOUR(GraphicsLevel);
