#pragma once
// One event of a bus: a list of callbacks, each known by its receiver and operation, so that a part can
// unsubscribe with the same pair it subscribed with. The list is never edited in place: subscribing and
// unsubscribing build a new list and swap it in, so a raise walks the list as it stood when it began, and a
// callback may subscribe or unsubscribe anything (itself included) while it runs.
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

// Who a callback belongs to and which of its operations it is; two wrappers of the same pair are equal.
class CallbackKey {
public:
    template <typename Operation>
    static CallbackKey Of(const void* receiver, Operation operation) {
        static_assert(sizeof(Operation) <= sizeof(Bytes), "operation too large to identify");
        CallbackKey key(receiver, typeid(Operation));
        std::memcpy(key.bytes.data(), &operation, sizeof(Operation));
        return key;
    }
    bool operator==(const CallbackKey&) const = default;

private:
    using Bytes = std::array<unsigned char, 2 * sizeof(void*)>;
    CallbackKey(const void* r, std::type_index t) : receiver(r), type(t) {}
    const void* receiver;
    std::type_index type;
    Bytes bytes{};
};

template <typename... Args>
class EventList {
public:
    // Subscribes receiver->operation(args...).
    template <typename Receiver, typename Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(Receiver* receiver, Method method) {
        Change([&](List& list) {
            list.push_back({CallbackKey::Of(receiver, method),
                            [receiver, method](Args... args) { (receiver->*method)(args...); }});
        });
    }
    // Subscribes a free function, known by its address.
    void Subscribe(void (*function)(Args...)) {
        Change([&](List& list) { list.push_back({CallbackKey::Of(nullptr, function), function}); });
    }
    // Subscribes any callable under an explicit receiver and tag, for callbacks that are not one method.
    void Subscribe(const void* receiver, const void* tag, std::function<void(Args...)> callback) {
        Change([&](List& list) { list.push_back({CallbackKey::Of(receiver, tag), std::move(callback)}); });
    }

    // Removes the last occurrence of the same receiver and operation; anything else is left as it is.
    template <typename Receiver, typename Method>
    requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(Receiver* receiver, Method method) { Remove(CallbackKey::Of(receiver, method)); }
    void Unsubscribe(void (*function)(Args...)) { Remove(CallbackKey::Of(nullptr, function)); }
    void Unsubscribe(const void* receiver, const void* tag) { Remove(CallbackKey::Of(receiver, tag)); }

    // Calls every callback in subscription order; a callback that throws stops the rest of this raise.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> list = callbacks.load();
        if (!list) return;
        for (const Entry& entry : *list) entry.call(args...);
    }

    size_t Count() const {
        const auto list = callbacks.load();
        return list ? list->size() : 0;
    }
    void Clear() { callbacks.store(nullptr); }

private:
    struct Entry {
        CallbackKey key;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Entry>;

    void Remove(const CallbackKey& key) {
        Change([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (it->key == key) {
                    list.erase(std::next(it).base());
                    return;
                }
        });
    }
    // Copies the current list, edits the copy and swaps it in, retrying when another change came first.
    template <typename Edit>
    void Change(Edit edit) {
        std::shared_ptr<const List> current = callbacks.load();
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            edit(*next);
            std::shared_ptr<const List> replacement = next->empty() ? nullptr : std::move(next);
            if (callbacks.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> callbacks;
};
