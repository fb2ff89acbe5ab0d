// The overlay's behaviour: the frame rate over the last half second of real time.
#include "engine/core/clock.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"

namespace engine {

class LogViewer : public Behaviour {
    void Update() override {
        ++frames;
        const double now = clock().RealTime();
        if (now - since < 0.5) return;
        frameRate.SetText(QString("%1 fps").arg(frames / (now - since), 0, 'f', 1));
        frames = 0;
        since = now;
    }

    Label frameRate{this, "frameRate"};
    int frames = 0;
    double since = clock().RealTime();
};

}  // namespace engine

using engine::LogViewer;
ENGINE_BEHAVIOUR(LogViewer);
