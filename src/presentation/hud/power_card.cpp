/*
 * Paints the face of a power card and keeps its greyed look in step with its playable toggle. A
 * card is filled by Init or InitRandom, both of which hand the strength to ShowStars, and
 * ToggleCard then decides whether it may be played. Filling a face from a definition leaves the
 * toggle alone, so a caller that deals into a used slot has to follow with ToggleCard.
 */
#include "presentation/hud/power_card.h"

#include <QColor>

#include "match/game_controller.h"
#include "match/player_data.h"
#include "powers/power_base.h"

ENGINE_BEHAVIOUR(PowerCard);

namespace {

constexpr float kGreyedAlpha = 0.4f;

bool TutorialMatch() {
    const GameController* match = GameController::instance();
    return match && match->ftueManager;
}

}  // namespace

void PowerCard::Awake() {
    powerCardEnable.SetIsOn(false, false);
}

void PowerCard::Init(const PowerBase* power, bool isCardEnable, const PlayerData* art) {
    if (!power) {
        powerCardEnable.SetIsOn(isCardEnable, false);
        return;
    }
    if (art && art->color.isValid()) cardBackground.Set("base", art->color);
    // The slot may have held a wild card before, so the wild base, raised emblem and hidden title
    // are all undone here.
    cardBackground.Set("wild", false);
    cardIconImage.SetSource(power->powerIcon);
    cardIconImage.Set("y", defaultIconPos.get());
    cardTitle.SetText(power->powerName);
    cardTitle.SetActive(true);
    cardCanvasGroup().SetGroupAlpha(1);
    ShowStars(power->strength);
}

// The playable toggle is left as it is: a wild card is never played itself.
void PowerCard::InitRandom(const PowerBase* power, bool /*isCardEnable*/, const PlayerData* art) {
    if (!power) return;
    if (art && art->color.isValid()) cardBackground.Set("base", art->color);
    cardBackground.Set("wild", true);
    cardIconImage.SetSource(power->powerIcon);
    cardIconImage.Set("y", randomIconPos.get());
    cardTitle.SetActive(false);
    ShowStars(power->strength);
    // This has to follow ShowStars, which ends by switching the row on.
    starsRow.SetActive(false);
}

// Exactly the card's strength: a card dealt into a slot that held a stronger one shows no stars of it.
void PowerCard::ShowStars(int strength) {
    const std::vector<engine::Node> stars = starsRow.node().children();
    int shown = 0;
    for (const engine::Node& star : stars) {
        if (star.name().isEmpty()) continue;  // the row's own repeater
        // For strength 2 in a row of three, the first two stars come on and the third goes off.
        engine::Node(star).SetActive(shown < strength);
        ++shown;
    }
    starsRow.Set("spacing", strength == 2 ? twoStarSpacing.get() : defaultSpacing.get());
    starsRow.SetActive(true);
}

int PowerCard::shownStars() const {
    int shown = 0;
    for (const engine::Node& star : starsRow.node().children())
        if (!star.name().isEmpty() && star.activeSelf()) ++shown;
    return shown;
}

float PowerCard::spacing() const {
    return starsRow.Get("spacing").toFloat();
}

void PowerCard::ToggleCard(bool state) {
    powerCardEnable.SetIsOn(state, false);
    if (state) {
        cardCanvasGroup().SetGroupAlpha(1);
    } else if (!TutorialMatch()) {
        // In the tutorial a card switched off keeps its alpha, so its look does not tell whether
        // it is playable there.
        cardCanvasGroup().SetGroupAlpha(kGreyedAlpha);
    }
}
