#pragma once
// The fades the economy's popups share: in over 0.75 s, giving the touch back when done; out over 0.15 s
// and closed 0.15 s later; both on real time. And the effect sound of a popup's clip setting.
#include <QString>

#include "engine/runtime/controls.h"
#include "shell/base_screen.h"

namespace liveops {

void FadeInPopup(BaseScreen& popup, const engine::Group& canvas);
void FadeOutAndClose(BaseScreen& popup, const engine::Group& canvas);
void PlayEffect(const QString& clip);

}  // namespace liveops
