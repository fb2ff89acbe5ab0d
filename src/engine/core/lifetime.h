#pragma once
// Lifetimes let routines, delayed calls, tweens and handles die silently with what they belong to.
// An owner holds a Lifetime; whatever depends on it holds a Watch, which reads as ended once the owner is
// destroyed or calls End.
#include <memory>

namespace engine {

class Watch {
public:
    Watch() = default;
    bool Alive() const { return !token.expired(); }
    explicit operator bool() const { return Alive(); }
    // True when both watch the same lifetime.
    bool operator==(const Watch& other) const {
        return !token.owner_before(other.token) && !other.token.owner_before(token);
    }

private:
    friend class Lifetime;
    explicit Watch(std::weak_ptr<void> t) : token(std::move(t)) {}
    std::weak_ptr<void> token;
};

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    Watch watch() const { return Watch(token); }
    void End() { token.reset(); }
    bool Ended() const { return !token; }

private:
    std::shared_ptr<int> token = std::make_shared<int>(0);
};

}  // namespace engine
