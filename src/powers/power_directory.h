#pragma once
// The shared card definitions: one per kind, made once and kept for the life of the application. Every
// sprite directory lists these same objects in `allPowers`, so a kind has exactly one definition whichever
// copy of the directory is in use. Each card's file registers how its kind is made.
#include <functional>
#include <memory>
#include <vector>

#include "core/shared_enums.h"

class PowerBase;

class PowerDirectory {
public:
    using Maker = std::function<std::unique_ptr<PowerBase>()>;
    // Called once per kind from the card's file; the definition is made when first asked for.
    static bool Register(PowerType type, Maker make);
    // The definition of a kind, made on first use; null for a kind with no class.
    static std::shared_ptr<PowerBase> Shared(PowerType type);
    static PowerBase* Find(PowerType type) { return Shared(type).get(); }
    // Every definition, in the order of the kinds.
    static std::vector<PowerBase*> All();
    // At the end of a match: no definition keeps a seat, a warrior or a running panel.
    static void ForgetMatch();
};

// Registers a card class for its kind at start-up.
#define REGISTER_POWER(Kind, Class)                                                          \
    namespace {                                                                              \
    [[maybe_unused]] const bool registered##Class =                                          \
        PowerDirectory::Register(PowerType::Kind, [] { return std::make_unique<Class>(); }); \
    }
