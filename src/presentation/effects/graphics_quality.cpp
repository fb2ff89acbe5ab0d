#include "presentation/effects/graphics_quality.h"

#include "engine/runtime/behaviour.h"
#include "engine/runtime/fields.h"
#include "engine/runtime/handle.h"
#include "shell/user_interface.h"

namespace GraphicsQuality {

int Current() {
    auto* hub = UserInterface::instance();
    return hub && hub->runTimeData() ? hub->runTimeData()->QualitySettings : kHigh;
}

void ChangeQualitySetting(int level) {
    if (auto* hub = UserInterface::instance()) {
        PlayerSaveData model = hub->playerSaveData();
        model.QualitySettings = level;
        hub->SetPlayerSaveData(model);
    }
    QualityChanged.Raise(level);
}

}  // namespace GraphicsQuality

// Puts the stored graphics level on its item's `highQuality` flag, and follows every change.
class GraphicsLevel : public engine::Behaviour {
protected:
    void OnEnable() override {
        Apply(GraphicsQuality::Current());
        GraphicsQuality::QualityChanged.Subscribe(this, &GraphicsLevel::Apply);
    }
    void OnDisable() override { GraphicsQuality::QualityChanged.Unsubscribe(this, &GraphicsLevel::Apply); }

private:
    void Apply(int level) { engine::Handle(node()).Set("highQuality", GraphicsQuality::IsHigh(level)); }
};

ENGINE_BEHAVIOUR(GraphicsLevel);
