// The page that the program opens until the real screens exist: the kit's controls throw the die on the
// lit board and switch the sound.
#include "engine/audio/audio_output.h"
#include "engine/core/clock.h"
#include "engine/data/random.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/node3d.h"

class DemoPage : public engine::Behaviour {
    void Awake() override {
        roll.AddListener([this] { Spin(); }, watch());
        soundToggle.AddListener(
            [this](bool on) {
                engine::SetMasterVolume(on ? 1 : 0);
                status.SetText(on ? "Sound on" : "Sound off");
            },
            watch());
    }

    void Update() override {
        const float dt = float(engine::clock().DeltaTime());
        piece.SetLocalEuler(piece.localEuler() + QVector3D(0, spinSpeed * dt, 0));
        spinSpeed = std::max(float(idleSpeed), spinSpeed - 240 * dt);
    }

    void Spin() {
        spinSpeed = spinBoost;
        // The rules' generator, so that --seed replays the same throws.
        status.SetText(QString("Throw %1: a %2").arg(++rolls).arg(engine::rules().Range(1, 7)));
    }

    engine::Label status{this, "status"};
    engine::Button roll{this, "rollButton"};
    engine::Toggle soundToggle{this, "soundToggle"};
    engine::Node3D piece{this, "piece"};
    engine::Tuned<float> idleSpeed{this, "idleSpeed", 20};
    engine::Tuned<float> spinBoost{this, "spinBoost", 720};
    float spinSpeed = 0;
    int rolls = 0;
};
ENGINE_BEHAVIOUR(DemoPage);
