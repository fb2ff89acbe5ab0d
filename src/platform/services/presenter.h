#pragma once
// What the embedded providers show the player: the advertisement card, the purchase sheet, the rewards
// store, permission and review questions, banners, toasts and the buzz of a vibration. The game's UI draws
// them; tests use the headless presenter, which answers as it is told.
#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace platform {

struct Sheet {
    QString title, text;
    QString picture;  // asset address, as "art/ads/house_jigsaw"; may be empty
    std::vector<QString> buttons;
    // The first button may not be pressed before this many seconds (a rewarded card's length).
    double countdownSeconds = 0;
};

class Presenter {
public:
    static constexpr int Dismissed = -1;
    virtual ~Presenter() = default;
    // Shows the sheet over everything; `answer` gets the index of the pressed button, or Dismissed.
    virtual void ShowSheet(const Sheet& sheet, std::function<void(int)> answer) = 0;
    virtual void ShowToast(const QString& text) = 0;
    virtual void ShowBanner(int id, const Sheet& banner) = 0;
    virtual void HideBanner(int id) = 0;
    virtual void Vibrate(int milliseconds) = 0;
};

// Answers each sheet with the next queued answer; with none queued the sheet stays open until Answer.
class HeadlessPresenter : public Presenter {
public:
    void ShowSheet(const Sheet& sheet, std::function<void(int)> answer) override;
    void ShowToast(const QString& text) override { toasts.push_back(text); }
    void ShowBanner(int id, const Sheet& banner) override;
    void HideBanner(int id) override;
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }

    void QueueAnswer(int button) { queued.push_back(button); }
    // Answers the sheet that waits longest; false when none waits.
    bool Answer(int button);

    std::vector<Sheet> sheets;  // every sheet shown, in order
    std::vector<QString> toasts;
    std::vector<std::pair<int, Sheet>> banners;  // banners on screen now
    std::vector<int> vibrations;
    size_t Waiting() const { return open.size(); }

private:
    std::deque<int> queued;
    std::deque<std::function<void(int)>> open;
};

}  // namespace platform
