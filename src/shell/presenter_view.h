#pragma once
// What the outside services show the player, drawn with the kit over every screen: the house advertisement
// card, the purchase and rewards-store sheets and the other questions, banners, toasts and a vibration's
// buzz. Sheets and toasts wait their turn; the first button of a sheet with a countdown opens when it runs
// out. The Back key dismisses the open sheet, as a phone's own sheets are dismissed, before it reaches the
// screen or popup beneath.
#include <deque>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "platform/services/presenter.h"

class PresenterView : public engine::Behaviour, public platform::Presenter {
public:
    void ShowSheet(const platform::Sheet& sheet, std::function<void(int)> answer) override;
    void ShowToast(const QString& text) override;
    void ShowBanner(int id, const platform::Sheet& banner) override;
    void HideBanner(int id) override;
    void Vibrate(int milliseconds) override;

    bool sheetOpen() const { return open.has_value(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Pending {
        platform::Sheet sheet;
        std::function<void(int)> answer;
    };
    void OpenNextSheet();
    void Answer(int button);
    void ShowNextToast();
    void RefreshCountdown();

    engine::Widget sheetLayer{this, "sheetLayer"};
    engine::Group sheetCard{this, "sheetCard"};
    engine::Label sheetTitle{this, "sheetTitle"};
    engine::Label sheetText{this, "sheetText"};
    engine::Picture sheetPicture{this, "sheetPicture"};
    engine::Button button0{this, "sheetButton0"};
    engine::Button button1{this, "sheetButton1"};
    engine::Button button2{this, "sheetButton2"};
    engine::Group toast{this, "toast"};
    engine::Label toastText{this, "toastText"};
    engine::Widget banner{this, "banner"};
    engine::Label bannerTitle{this, "bannerTitle"};
    engine::Label bannerText{this, "bannerText"};
    engine::Widget buzz{this, "buzz"};
    engine::Tuned<float> toastSeconds{this, "toastSeconds", 2.2f};

    std::deque<Pending> sheets;
    std::optional<Pending> open;
    // Lives while a sheet is open, so that the sheet's Back handler is the newest one.
    std::unique_ptr<engine::Lifetime> backWhileOpen;
    double countdownEnds = 0;
    std::deque<QString> toasts;
    bool toastShowing = false;
    std::vector<std::pair<int, platform::Sheet>> banners;
};
