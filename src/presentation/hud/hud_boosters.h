#pragma once
// The boosters' controls on the HUD: the re-roll button over the dice with its countdown ring, the wild-card
// button over the player's panel with its count and buy badge, the narrator's line, and the row of offered
// cards that both the wild card and a power-up cell lay out. Once the match is set up the HUD installs these
// as the boosters' and the power-up offer's views.
#include <memory>
#include <vector>

#include "core/shared_enums.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/controls.h"
#include "engine/runtime/fields.h"
#include "obstacles/boosters/booster_views.h"
#include "obstacles/hazards/power_up_offer.h"

class PowerUpObstacleHandler;
class ReCardController;
class ReRollController;

class HudBoosters : public engine::Behaviour {
public:
    // Who laid out the row of cards now shown, if anyone.
    enum class Choice { None, WildCard, PowerUp };
    Choice choice() const { return shownChoice; }
    const std::vector<PowerType>& offered() const { return offeredKinds; }
    bool installed() const { return reCard && powerUp; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    class ReRollButton;
    class ReCardButton;
    class OfferRow;

    void Install();
    void LayOut(Choice from, const std::vector<PowerType>& kinds);
    void CloseRow();
    void Pick(size_t index);
    void Back();
    static void OpenPurchase(RewardName reward);

    engine::Button reRollButton{this, "reRollButton"};
    engine::Picture reRollFill{this, "reRollFill"};
    engine::Widget reRollGlow{this, "reRollGlow"};
    engine::Label reRollCount{this, "reRollCount"};
    engine::Widget reRollBuy{this, "reRollBuy"};
    engine::Button reCardButton{this, "reCardButton"};
    engine::Widget reCardGlow{this, "reCardGlow"};
    engine::Widget feather{this, "feather"};
    engine::Label reCardCount{this, "reCardCount"};
    engine::Widget reCardBuy{this, "reCardBuy"};
    engine::Widget reCardNote{this, "reCardNote"};
    engine::Label reCardNoteText{this, "reCardNoteText"};
    engine::Group narrator{this, "narrator"};
    engine::Label narratorText{this, "narratorText"};
    engine::Group offerRow{this, "offerRow"};
    engine::List<engine::Button> offerCards{this, "offerCards"};
    engine::List<engine::Picture> offerIcons{this, "offerIcons"};
    engine::List<engine::Label> offerNames{this, "offerNames"};
    engine::Button offerBack{this, "offerBack"};

    std::vector<PowerType> offeredKinds;
    Choice shownChoice = Choice::None;
    ReCardController* reCard = nullptr;
    ReRollController* reRoll = nullptr;
    PowerUpObstacleHandler* powerUp = nullptr;
    engine::Watch reCardWatch, reRollWatch, powerUpWatch;
    std::unique_ptr<ReRollView> reRollView;
    std::unique_ptr<ReCardView> reCardView;
    std::unique_ptr<PowerUpOfferView> offerView;
};
