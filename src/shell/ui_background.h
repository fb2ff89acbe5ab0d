#pragma once
// The menus' moving background: a looping video behind every screen. The still picture stays until the
// video really plays, then fades out and goes. In a window it starts by itself; the headless game keeps the
// still, so tests and tools decode no video unless they ask for it.
#include <QString>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class UIBackground : public engine::Behaviour {
public:
    // Starts the video, once: a second call only waits for it to play again.
    void LoadBackGroundVideo();
    bool isLoaded() const { return _isLoaded; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::VideoView _rawImage{this, "_rawImage"};
    engine::Group backgroundImage{this, "backgroundImage"};
    engine::Tuned<QString> _videoClip{this, "_videoClip", QString("video/menus")};
    engine::Tuned<bool> loadOnStart{this, "loadOnStart", true};
    engine::Tuned<float> fadeSeconds{this, "fadeSeconds", 1.0f};
    bool _videoPlayer = false;  // the video has been given its clip and started
    bool _isLoaded = false;
};
