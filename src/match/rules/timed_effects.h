#pragma once
// How long each timed effect lasts, counted in the affected seat's own turns. An effect that began when the
// seat's count was c is looked at as each of that seat's later turns begins.
enum class TimedEffect { Curse, Shield, Fence, Immune, Prison, Freeze, Backwards };

constexpr int TurnsOf(TimedEffect effect) {
    switch (effect) {
        case TimedEffect::Curse: return 3;
        case TimedEffect::Fence: return 1;
        default: return 2;
    }
}

// True once the seat's count n has gone the effect's turns past the count it began at.
constexpr bool EffectEnded(TimedEffect effect, int n, int startTurn) {
    return n - startTurn >= TurnsOf(effect);
}

// The Curse is looked at before the count of the starting turn rises, so it covers three whole turns.
constexpr bool CurseEnded(int n, int startTurn) {
    return EffectEnded(TimedEffect::Curse, n, startTurn);
}

// The seat's last Fence or Shield is a full cycle behind it: the card handler may offer them again.
constexpr bool OneCycleComplete(int n, int powerCycleCount) {
    return n - powerCycleCount >= 2;
}
