/*
 * Swaps a still picture for a looping video and back. LoadBackGroundVideo starts the clip and
 * raises _isLoaded; Update waits until the video plays, lowers the flag and fades the still out,
 * so the fade starts once per load. OnDisable unloads the video and asks for a reload, which
 * OnEnable carries out.
 */
#include "shell/ui_background.h"

#include "engine/runtime/runtime.h"
#include "engine/time/tween.h"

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
    const engine::Group still = backgroundImage;
    backgroundImage.TweenAlpha(0, fadeSeconds).OnComplete([still] { still.SetActive(false); });
}

// The still shows again at once, over the film's last frame, until the film plays again.
void UIBackground::OnEnable() {
    if (!_reloadOnEnable) return;
    _reloadOnEnable = false;
    if (backgroundImage) {
        // A fade still running would go on lowering the alpha and switch the still off at its end,
        // so it is killed before the still is restored.
        engine::KillTweensOf(backgroundImage.object());
        backgroundImage.SetActive(true);
        backgroundImage.SetAlpha(1);
    }
    LoadBackGroundVideo();
}

void UIBackground::OnDisable() {
    // If the video was not started, no reload is noted, so a background that kept its still keeps
    // it when shown again.
    if (!_videoPlayer || !_rawImage) return;
    _rawImage.Unload();
    _rawImage.SetActive(false);
    _videoPlayer = _isLoaded = false;
    _reloadOnEnable = true;
}

ENGINE_BEHAVIOUR(UIBackground);
