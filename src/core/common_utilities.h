#pragma once
// Static helpers that many screens share: the connectivity checks before network actions, the in-match
// connection and absence check, vibration and look-ups in ordered dictionaries.
#include <QString>
#include <functional>

#include "engine/data/ordered_map.h"

class CommonUtilities {
public:
    using CallBackFunction = std::function<void()>;

    // True when the device reports a network; otherwise sounds the offline clip, shows the toast
    // "Internet Required" and returns false.
    static bool CheckInternetConnection();
    // At every turn start of a match (not on bonus levels): online, the absence check; offline (or with
    // DevSettings.isInternetAvailable off), the connection-loss popup with the game frozen.
    static void CheckInternetConnectionInGame(bool onlyLT = false);
    // The absence check: a match left longer than DevSettings.GameLostTime is lost; otherwise an open rewind
    // screen carries out its rewind.
    static void CheckTurnTimePassed();
    // One short vibration, only while the player has vibration on.
    static void VibrateDevice();

    // The value of the first key, in the dictionary's order, that occurs inside valueToCheck; a null text
    // when none does. The callback runs before the value is returned.
    static QString CheckDictionaryWithAction(const engine::OrderedMap<QString, QString>& dictionary,
                                             const QString& ValueToCheck,
                                             const CallBackFunction& callBack = {});
    // The value of the key equal to valueToCheck (case-sensitive), or -1.
    static int CheckDictionaryWithAction(const engine::OrderedMap<QString, int>& dictionary,
                                         const QString& ValueToCheck, const CallBackFunction& callBack = {});
};
