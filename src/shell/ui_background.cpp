#include "shell/ui_background.h"

#include "engine/runtime/runtime.h"

void UIBackground::Start() {
    const engine::Runtime* runtime = engine::Runtime::instance();
    if (loadOnStart && runtime && !runtime->headless()) LoadBackGroundVideo();
}

void UIBackground::LoadBackGroundVideo() {
    if (_videoPlayer) {
        _isLoaded = false;
        return;
    }
    _rawImage.Set("loops", -1);    // MediaPlayer.Infinite
    _rawImage.Set("fillMode", 2);  // VideoOutput.PreserveAspectCrop: the picture is never stretched
    _rawImage.SetSource(_videoClip);
    _rawImage.Play();
    _videoPlayer = true;
    _isLoaded = true;
}

void UIBackground::Update() {
    if (!_isLoaded || !_rawImage.playing()) return;
    _isLoaded = false;
    _rawImage.SetActive(true);
    if (!backgroundImage) return;
    const engine::Node still = backgroundImage.node();
    backgroundImage.TweenAlpha(0, fadeSeconds).OnComplete([still] { still.Destroy(); });
}

ENGINE_BEHAVIOUR(UIBackground);
