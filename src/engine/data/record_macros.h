#pragma once
// The macros behind ENGINE_RECORD: a for-each over any number of field names (up to 256), by repeated
// rescanning of a macro that re-emits itself.

#define ENGINE_RECORD(Type, ...)                                  \
    template <class Visit>                                        \
    void RecordFields(::engine::RecordTag<Type>, Visit&& field) { \
        static_cast<void>(field);                                 \
        ENGINE_FOR_EACH_FIELD(Type, __VA_ARGS__)                  \
    }

// Declares the first and last value of an enum, so that reading checks stored values against them.
#define ENGINE_ENUM_RANGE(Enum, first, last)                                              \
    [[maybe_unused]] constexpr std::pair<Enum, Enum> EnumRange(::engine::EnumTag<Enum>) { \
        return {Enum::first, Enum::last};                                                 \
    }

#define ENGINE_FIELD_OF(Type, name) field(#name, &Type::name);

#define ENGINE_PARENS ()
#define ENGINE_EXPAND(...) ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(ENGINE_EXPAND4(__VA_ARGS__))))
#define ENGINE_EXPAND4(...) ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(ENGINE_EXPAND3(__VA_ARGS__))))
#define ENGINE_EXPAND3(...) ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(__VA_ARGS__))))
#define ENGINE_EXPAND1(...) __VA_ARGS__

#define ENGINE_FOR_EACH_FIELD(Type, ...) \
    __VA_OPT__(ENGINE_EXPAND(ENGINE_FOR_EACH_FIELD_STEP(Type, __VA_ARGS__)))
#define ENGINE_FOR_EACH_FIELD_STEP(Type, name, ...) \
    ENGINE_FIELD_OF(Type, name) __VA_OPT__(ENGINE_FOR_EACH_FIELD_AGAIN ENGINE_PARENS(Type, __VA_ARGS__))
#define ENGINE_FOR_EACH_FIELD_AGAIN() ENGINE_FOR_EACH_FIELD_STEP
