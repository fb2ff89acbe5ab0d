#include "menus/home/main_menu_swipe.h"

#include "core/event_manager.h"
#include "engine/runtime/node.h"
#include "shell/screen_names.h"
#include "shell/swipe_manager.h"

ENGINE_BEHAVIOUR(MainMenuSwipe);

void MainMenuSwipe::Awake() {
    const auto raises = ScreenNameFromText(raisesText);
    if (!raises)
        throw engine::BindError(QString("%1: raises \"%2\" names no screen")
                                    .arg(node().templateFile(), QString(raisesText))
                                    .toStdString());
    auto* swipes = node().GetInChildren<SwipeManagerUI>(true);
    if (!swipes)
        throw engine::BindError(
            (node().templateFile() + ": a menu swipe needs a swipe detector").toStdString());
    // Either way sideways: there are only the two screens to go between. The detector is re-armed for the
    // next swipe, which comes when the player is back here.
    auto swiped = [swipes, screen = *raises] {
        swipes->isSwipedHorizontal = false;
        EventManager::OnMainMenuSwipedEventCaller(screen);
    };
    swipes->OnSwipeLeftEvent.push_back(swiped);
    swipes->OnSwipeRightEvent.push_back(swiped);
}
