#pragma once
// Values that many parts share: the game speeds, named numbers, shader parameter and animation state names,
// and (through SimulationTitles) the balancing log's column titles.
#include "core/simulation_titles.h"

struct ConstantVars : SimulationTitles {
    // The game's time scale at normal speed: 1.4 in a match, 1.2 in the scripted first match, 1 elsewhere.
    static float DEFAULT_SPEED();
    // The slowed time scale of capture scenes: 0.8 in any match, 1 elsewhere.
    static float CAPTURE_SPEED();

    static constexpr int LOOP_VAL_MINUSONE = -1;
    static constexpr int INTER_ADS_LIMIT_VAL = 4;
    static constexpr int LOOP_VAL_TWO = 2;
    static constexpr int INT_VAL_ZERO = 0;
    static constexpr float MENU_SPEED = 1.0f;
    static constexpr float PAUSE_SPEED = 1.0f;
    static constexpr float UNPAUSE_SPEED = 1.0f;
    static constexpr float FADE_VAL_ONE = 1.0f;
    static constexpr int CoinMultiplier = 10;
    static constexpr float FADE_VAL_ZERO = 0.0f;
    static constexpr float VAL_HALF = 0.5f;
    static constexpr float FLOAT_VAL_POINTONE = 0.1f;
    static constexpr float VAL_QUATER = 0.25f;
    static constexpr float FLOAT_VAL_360 = 360.0f;
    static constexpr bool VAL_TRUE = true;
    static constexpr bool VAL_FALSE = false;
    static constexpr const char* STR_NOINTERNET_TOAST = "Internet Required";
    static constexpr const char* STR_NOTAPPLICABLE = "N/A";
    // A golden rival's seat id; turn snapshots skip the golden seats.
    static constexpr const char* GOLD_BOT = "Gold1";

    // Shader parameters.
    static constexpr const char* EMISSION_IS_ACTIVE = "_Emission";
    static constexpr const char* EMISSION_MAP = "_EmissionMap";
    static constexpr const char* BASE_MAP = "_BaseMap";
    static constexpr const char* BASE_COLOR = "_BaseColor";
    static constexpr const char* EMISSION_COLOR = "_EmissionColor";
    static constexpr const char* DISSOLVE = "_Dissolve";
    static constexpr const char* SHINELOCATION = "_ShineLocation";

    // Warrior face animation states.
    static constexpr const char* LAUGHFULL = "warriorLaugh_Full";
    static constexpr const char* LAUGHCUT = "warriorLaugh_Cut";
    static constexpr const char* ANGRYFULL = "warriorAngry_Full";
    static constexpr const char* ANGRYCUT = "warriorAngry_Cut";
    static constexpr const char* IDLE = "warriorIdle";
    static constexpr const char* SADFULL = "warriorSad_Full";
    static constexpr const char* SADCUT = "warriorSad_Cut";
    static constexpr const char* RESET = "Reset";
};
