/*
 * Fixes the numbers and written names of the game's shared kinds. Powers, warriors and
 * battlefields also have a name table indexed by the enum's number: Name goes from value to text,
 * and FromName searches the table to go back. Each table must therefore keep the exact order of
 * its enum, and a new member needs its name added at the same position. The other enums have no
 * names here and are known by number alone.
 */
#pragma once
// The closed vocabularies that every part of the game shares. The values are stored in saves and tables, so
// a member keeps its number for ever; new members go at the end.
#include <array>
#include <string_view>

// These numbers index kPowerTypeNames, so a new power takes 27 here and a 28th name there.
enum class PowerType {
    Arrows = 0,
    Backwards = 1,
    Curse = 2,
    DiceMaster = 3,
    Doubler = 4,
    Tripler = 5,
    Even = 6,
    Fence = 7,
    Revive = 8,
    High = 9,
    Immune = 10,
    Low = 11,
    Odd = 12,
    Release = 13,
    Shield = 14,
    Steal = 15,
    Swap = 16,
    Thrice = 17,
    Twice = 18,
    PlusThree = 19,
    PlusSix = 20,
    // NA is not the last member: real powers follow it from 23 on, so a loop that stops at NA
    // would miss them.
    NA = 21,
    Random = 22,
    Freeze = 23,
    Crush = 24,
    Bulldoze = 25,
    Cheatdice = 26
};

// Numbers run from 0 without gaps, as kWarriorTypeNames needs. NA is last for now, but a new
// warrior goes after it, so NA should not be used as the count.
enum class WarriorType {
    Red = 0,
    Bue = 1,
    Green = 2,
    Yellow = 3,
    Orange = 4,
    Purple = 5,
    Black = 6,
    White = 7,
    NavyBlue = 8,
    Teal = 9,
    Brown = 10,
    Cream = 11,
    Pink = 12,
    Grey = 13,
    NA = 14
};

enum class CellType {
    NORMAL = 0,
    HOME_SAFE = 1,
    START = 2,
    END = 3,
    BASE = 4,
    CENTER = 5,
    TOLVANE = 6,
    TOLVANECENTER = 7
};

enum class SpecialCellType {
    // Being 0, this is also what a zero-initialised cell holds, in line with the default in
    // ObstaclesData.
    NA = 0,
    SAFECELL = 1,
    IMPRISION = 2,
    SPRING = 3,
    SPIKE = 4,
    CAUGHT = 5,
    POWERUP = 6,
    Coin = 7,
    Reroll = 8,
    Recard = 9,
    Rewind = 10
};

enum class WarriorState { None = 0, Active = 1, Tolvane = 2, TolvaneDone = 3 };
// The numbers are not player counts: ThreePlayer is 0 and TwoPlayer is 1.
enum class LevelMode { ThreePlayer = 0, TwoPlayer = 1, NA = 2 };
enum class LayoutType { YLayout = 0, Circuit = 1, Sprint = 2, Dash = 3, Collision2P = 4, SprintDevurod = 5 };

enum class Battlefield {
    Dandak = 0,
    Himalaya = 1,
    Ziruri = 2,
    Dwarka = 3,
    Thar = 4,
    Dakkhan = 5,
    Kurukshetra = 6,
    Devurod = 7,
    NA = 8
};

enum class DayNight { Day = 0, Night = 1 };
// NA sits between real sources here, so a test such as "less than NA" would leave out Purchase.
enum class SourceofUnlock { BattleWins = 0, Jigsaws = 1, NA = 2, Purchase = 3 };
// Counting starts at 1, so a zero-initialised RewardName matches no member, and the number cannot
// serve directly as an array index from 0.
enum class RewardName { COINS = 1, REROLL = 2, RECARD = 3, REWIND = 4, XP = 5 };

// The first two members resemble those of SourceofUnlock, but the enums part from 2 on, so a
// number stored for one must not be read as the other.
enum class RewardSource {
    BattleWin = 0,
    Jigsaw = 1,
    Achievement = 2,
    Mission = 3,
    StreakChallenge = 4,
    LevelUp = 5,
    RudidChallenge = 6,
    StartFtue = 7,
    StoryPuzzle = 8
};

// The turn prompt and idle reminder shown to the human.
enum class PromptType {
    // Similar names in DialougeType carry other numbers, for example Moving is 6 here and 21
    // there; convert between the two by member, not by casting.
    UseCardOrDice = 0,
    UseDice = 1,
    SelectWarrior = 2,
    SelectDirection = 3,
    CurrentPrompt = 4,
    UsePower = 5,
    Moving = 6,
    NA = 7
};

// The helper bubbles of a match.
enum class DialougeType {
    UserProgressBar = 0,
    EnemyProgressBar = 1,
    UserUseCardOrDice = 2,
    UserUseDice = 3,
    UserSelectWarrior = 4,
    UserSelectDirection = 5,
    UserWaitTurn = 6,
    EnemyPortrait = 7,
    UserDestinationCell = 8,
    UserCardWaitTurn = 9,
    UserCardOnlyOne = 10,
    UserUnavailableCard = 11,
    EnemyCard = 12,
    Captured = 13,
    Capturing = 14,
    Tolvaning = 15,
    GettingTolvaned = 16,
    Positive = 17,
    Negative = 18,
    UsePower = 19,
    ReRollOver = 20,
    Moving = 21,
    ReCardOver = 22
};

enum class FlyInOutAnimType { YourTurn = 0, EnenmyTurn1 = 1, EnenmyTurn2 = 2, EnemyTurn = 3 };

enum class ProfileImageGender { None = 0, Male = 1, Female = 2 };

// Music sets of the audio hub.
enum class MusicEnum { JIGSAW = 0, STORY = 1, PLANNED_TOLVANE = 2, RANDOM = 3 };

// Every screen and popup; the gaps are numbers that were retired and stay unused.
enum class ScreenNames {
    // As None is 0, a zero-initialised value names no screen.
    None = 0,
    Login = 1,
    Profile = 2,
    Home = 3,
    ChooseWarrior = 4,
    Loading = 5,
    GameScreen = 6,
    ProfileEdit = 7,
    CreateProfile = 8,
    PauseScreen = 9,
    GameOver = 10,
    RateUS = 11,
    // The unused numbers are 12, 34, 35 and 56. Because of them a member's number is not its
    // position, so an array indexed by screen needs 63 places to reach OfferZoneInfo.
    Onboarding = 13,
    MenuTutorial = 14,
    HelpScreen = 15,
    GoogleSignIn = 16,
    ProfileLoginScreen = 17,
    GoogleSignInLeaderBoards = 18,
    SettingPopup = 19,
    LevelSelectionScreen = 20,
    FtueScreen = 21,
    JigSawGameScreen = 22,
    JigSawLevelSelectionScreen = 23,
    AchivementScreen = 24,
    ProfileLogoutScreen = 25,
    ReWind = 26,
    Black = 27,
    TutorialPopupScreen = 28,
    Reward = 29,
    BoosterBuyPopup = 30,
    DailyMissions = 31,
    ShopScreen = 32,
    MissionsSignInPopup = 33,
    ShopLoginPopup = 36,
    LoginBlockerPopup = 37,
    AdLoadingPopup = 38,
    BlackPopup = 39,
    StreakChallenge = 40,
    StreakChallengeStartPopup = 41,
    StreakChallengeFailPopup = 42,
    ChallengeLoginPopup = 43,
    LevelRoadScreen = 44,
    AutoLoginPopup = 45,
    WarriorBuyPopup = 46,
    RudidChallenge = 47,
    RudidChallengeFailPopup = 48,
    CollectionScreen = 49,
    StoryPuzzleScreen = 50,
    HintBuyPopup = 51,
    StoryHelpPopup = 52,
    LeaderboardLoginPopup = 53,
    WarriorLevelPopup = 54,
    RemoveAdsBuyPopup = 55,
    MidGameAdpopup = 57,
    DailyRewardPopup = 58,
    ZuzuvidRoulette = 59,
    OfferZone = 60,
    InternetUnavailable = 61,
    OfferZoneInfo = 62
};

// Member names as the game writes them in logs, analytics and data files.
constexpr std::array<std::string_view, 27> kPowerTypeNames = {
    "Arrows", "Backwards", "Curse",   "DiceMaster", "Doubler", "Tripler", "Even",  "Fence",    "Revive",
    "High",   "Immune",    "Low",     "Odd",        "Release", "Shield",  "Steal", "Swap",     "Thrice",
    "Twice",  "PlusThree", "PlusSix", "NA",         "Random",  "Freeze",  "Crush", "Bulldoze", "Cheatdice"};
// The size is written out, so one name too many does not compile; one too few does, and leaves an
// empty name at the end.
constexpr std::array<std::string_view, 15> kWarriorTypeNames = {
    "Red",      "Bue",  "Green", "Yellow", "Orange", "Purple", "Black", "White",
    "NavyBlue", "Teal", "Brown", "Cream",  "Pink",   "Grey",   "NA"};
constexpr std::array<std::string_view, 9> kBattlefieldNames = {
    "Dandak", "Himalaya", "Ziruri", "Dwarka", "Thar", "Dakkhan", "Kurukshetra", "Devurod", "NA"};

// The bounds check in at matters for values cast from stored numbers: one beyond the table throws
// std::out_of_range instead of reading past its end.
constexpr std::string_view Name(PowerType type) {
    return kPowerTypeNames.at(size_t(type));
}
constexpr std::string_view Name(WarriorType type) {
    return kWarriorTypeNames.at(size_t(type));
}
constexpr std::string_view Name(Battlefield field) {
    return kBattlefieldNames.at(size_t(field));
}

// The kind whose name is given, or the fallback when there is none; for reading data files.
template <typename Enum, size_t N>
constexpr Enum FromName(const std::array<std::string_view, N>& names, std::string_view name, Enum fallback) {
    // The position found becomes the enum value, so "Thar" at index 4 gives Battlefield::Thar.
    // This holds only for enums numbered from 0 without gaps. Enum is deduced from the fallback
    // alone, so the compiler does not notice a table that belongs to another enum.
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return Enum(i);
    // Matching is exact, including case, so "thar" ends here. With NA as the fallback, a caller
    // cannot tell an unknown name from a written "NA".
    return fallback;
}
