// The shell's popups and overlays at the phone and tablet sizes the game is checked at: every panel lies
// inside the window. With TOLVANE_SHOTS set to a folder, each state is also written there as a picture.
#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include "engine/runtime/controls.h"
#include "engine/runtime/templates.h"
#include "hub_fixture.h"
#include "shell/presenter_view.h"
#include "shell/screens/internet_unavailable_popup.h"
#include "shell/user_interface.h"
#include "support/pictures.h"

namespace shell_test {
namespace {

class ScreensFit : public HubTest, public testing::WithParamInterface<QSize> {
protected:
    void Check(const QString& state) {
        game.Step(1);
        test::ExpectFramedInside(game.runtime().window(), {"Panel_QMLTYPE"}, state, GetParam());
    }
};

TEST_P(ScreensFit, ConnectionFacesRefocusAndSheets) {
    game.Resize(GetParam());
    UserInterface& hub = OpenHub();
    game.Step(0.5);
    hub.ShowPopup(ScreenNames::InternetUnavailable);
    Check("connection-lost");
    auto* popup = dynamic_cast<InternetUnavailablePopup*>(OpenPopup(ScreenNames::InternetUnavailable));
    ASSERT_NE(popup, nullptr);
    popup->ShowGameLost();
    Check("connection-game-lost");
    popup->ShowMatchMakingFailed();
    Check("connection-matchmaking");
    popup->ShowRewindFailed();
    Check("connection-rewind");
    popup->ClosePopup();
    game.Step(1);

    engine::Node refocus = engine::Instantiate("RefocusScreen");
    game.Step(0.1);
    refocus.Get<RefocusScreen>()->OnAppRefocus();
    game.Step(6);
    Check("refocus");
    refocus.Destroy();

    engine::Node layer = engine::Instantiate("PresenterLayer");
    auto* view = layer.Get<PresenterView>();
    view->ShowSheet({"Night battles",
                     "Every arena has a night road, harder and richer than the day.",
                     "art/ads/house_night",
                     {"Claim reward", "Close"},
                     5},
                    [](int) {});
    view->ShowToast("Internet Required");
    Check("house-card");
    layer.Destroy();
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreensFit, test::kShapes, test::ShapeName);

}  // namespace
}  // namespace shell_test
