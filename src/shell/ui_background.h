#pragma once
// The menus' moving background: a looping video behind every screen. The still picture stays until the
// video really plays, then fades out. In a window it starts by itself; the headless game keeps the still, so
// tests and tools decode no video unless they ask for it. While the background is hidden (a match, a
// tutorial's slides) the video is let go, decoder and frames with it, and the still waits for it to play
// again when the background shows once more. In the background the video pauses.
#include <QString>

#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"

class UIBackground : public engine::Behaviour {
public:
    // Starts the video, once: a second call only waits for it to play again.
    void LoadBackGroundVideo();
    bool isLoaded() const { return _isLoaded; }
    // Whether the video holds its clip (it is let go while the background is hidden).
    bool holdsVideo() const { return _videoPlayer; }

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override { _rawImage.HoldInBackground(paused); }

private:
    engine::VideoView _rawImage{this, "_rawImage"};
    engine::Group backgroundImage{this, "backgroundImage"};
    engine::Tuned<QString> _videoClip{this, "_videoClip", QString("video/menus")};
    engine::Tuned<bool> loadOnStart{this, "loadOnStart", true};
    engine::Tuned<float> fadeSeconds{this, "fadeSeconds", 1.0f};
    bool _videoPlayer = false;  // the video has been given its clip and started
    bool _isLoaded = false;
    bool _reloadOnEnable = false;  // the video was let go when the background was hidden
};
