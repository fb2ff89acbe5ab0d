#pragma once
// The card base. One shared definition per card kind, kept for the life of the application and listed in
// the sprite directory's `allPowers`. It carries the card's texts and rank, the bots' decision whether to
// play it (numbered situations found on the board, each kept by a draw against a percentage weight) and,
// for the kinds that act on the board themselves, the effect.
//
// The per-evaluation state (`targetPlayer` and both trigger lists) lives on the shared definition and
// describes its most recent evaluation; nothing here keeps a seat or a warrior beyond the match that set it
// (`ForgetMatch` clears them when a match ends).
#include <QString>
#include <map>
#include <string>
#include <vector>

#include "core/shared_enums.h"

class PlayerController;
class WarriorController;

class PowerBase {
public:
    virtual ~PowerBase() = default;

    // Authored presentation and rank.
    QString powerIcon;  // asset address of the emblem
    QString powerName;
    QString description;
    QString tipText;
    int strength = 1;  // 1 to 3: bots holding several playable cards play the strongest
    PowerType powerType = PowerType::NA;
    bool bpsRequired = false;

    PlayerController* targetPlayer = nullptr;
    std::map<std::string, std::vector<float>> botWeights;
    std::vector<int> botTriggList;
    std::vector<int> successTriggList;

    virtual void Init();
    virtual int GetGameDifficulty() const { return 1; }
    virtual void UsePower() {}
    virtual bool IsPowerUsable() = 0;
    virtual void CheckPowerTriggers() = 0;
    virtual void SetBotWeights() = 0;
    // Only the kinds that choose a warrior for a bot answer; the others throw.
    virtual WarriorController* GetChosenPawn();
    // Drops what the last match left on the definition (seats, warriors, running panels).
    virtual void ForgetMatch();

    // The seat whose turn it is.
    static PlayerController* currentPlayer();
    // Sets `targetPlayer` on every definition of the directory.
    void SetTargetPlayer(PlayerController* player);
    // Points every definition at the seat whose turn it is (the evaluated seat when no turn runs).
    void TargetCurrent();
    bool CanUsePower();
    bool BotUsePower();
    const std::vector<int>& GetSuccessTriggList() const { return successTriggList; }
    const std::vector<int>& GetBotTriggList() const { return botTriggList; }

    // The smallest trigger number found by the last evaluation, or 0 when none was found.
    int LowestTrigger() const;

protected:
    static std::string GetKey(int triggNumber, int diff);
    // The weight-table key of a found trigger: the plain key and the suffix that applies to this kind.
    std::string KeyFor(int triggNumber) const;
    virtual bool Evaluate();
    // The percentages of a table, keyed as written; the table is cleared first, so Init may run again.
    void SetWeights(std::initializer_list<std::pair<const char*, float>> table);
    void AddWeight(const std::string& key, float percent) { botWeights[key] = {percent}; }
    void Found(int trigger) { botTriggList.push_back(trigger); }
    bool HasFound(int trigger) const;
};

// The definition of a kind in the directory in use, or null.
PowerBase* PowerAsset(PowerType type);
