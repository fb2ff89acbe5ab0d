/*
 * Hands analytics events and sound clips to their managers, and quietly does nothing when the
 * manager is absent or the clip name is empty, so callers need no checks of their own.
 */
#include "shell/signin/engagement.h"

#include "core/audio_controller.h"
#include "core/engagement_manager.h"
#include "engine/audio/audio_clip.h"

namespace signin {

void LogEvent(const QString& event) {
    if (auto* engagement = EngagementManager::instance()) engagement->LogFirebaseAnalytics(event);
}

void PlayUiSound(const QString& clip) {
    if (auto* audio = AudioController::con(); audio && !clip.isEmpty())
        audio->PlayUISFX(engine::LoadClip(clip.toStdString()), false);
}

void PlayGameSound(const QString& clip) {
    if (auto* audio = AudioController::con(); audio && !clip.isEmpty())
        audio->PlayGameSFX(engine::LoadClip(clip.toStdString()), false, false);
}

}  // namespace signin
