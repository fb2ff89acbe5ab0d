#pragma once
// The rate popup: a row of stars (a display only), a submit that asks the platform for its in-app review
// and then launches it, and a later button that closes the popup.
#include <optional>

#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "shell/base_screen.h"

class RateUS : public BaseScreen {
public:
    void OnStarClicked(int starIndex);
    void SubmitButton();
    void SubmitLaterButton() { ClosePopup(); }
    int starsLit() const;
    bool reviewRunning() const { return _playReviewInfo.has_value() || requesting; }

protected:
    void Awake() override;

private:
    void OpenGoogleReviewPopup();

    engine::List<engine::Toggle> starsToggle{this, "starsToggle"};
    engine::Button submitButton{this, "submitButton"}, laterButton{this, "laterButton"};
    std::optional<int> _playReviewInfo;
    bool requesting = false;
};
