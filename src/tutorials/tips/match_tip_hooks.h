#pragma once
// The match's side of the tips: which tip each moment of a match raises, and when the next turn may start.
#include "match/match_links.h"

class OFTUEController;

class MatchTipHooks : public MatchTips {
public:
    explicit MatchTipHooks(OFTUEController& controller) : tips(controller) {}

    bool enabled() const override;
    bool done(int tip) const override;
    void Show(const std::vector<int>& tipList, std::function<void()> then) override;
    void Add(int tip) override;
    bool pending() const override;
    void OnDicePrepared(PlayerController& seat) override;
    void OnDiceThrown(int face) override;
    void OnMoveComplete(PlayerController& seat) override;
    void OnWarriorHome(PlayerController& seat) override;
    void OfferRecardTip(std::function<void()> pointAtButton) override;
    void FadeTip(bool withTint) override;
    void EndRecardTip() override;
    bool boosterTipRunning() const override;
    void OnGameStarted() override;
    bool OfferRerollTip(std::function<void()> pointAtButton) override;
    void EndRerollTip() override;

private:
    OFTUEController& tips;
    int lastFace = -1;
    // Queues the tip when the tips are on and its flag is unset.
    void Raise(int tip);
};
