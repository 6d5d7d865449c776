#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/log.h"

/// Calls its listeners in the order they subscribed. A listener added during a raise waits for the next one, one
/// removed during it is not called, and one that throws is logged and skipped.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// Listens until `owner` is destroyed or unsubscribes.
    void Subscribe(const Tracked& owner, Callback callback) { Append(std::move(callback), owner.GetLifetime()); }

    template <std::derived_from<Tracked> Owner, class Result, class Base>
    void Subscribe(Owner& owner, Result (Base::*method)(Args...)) {
        Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    /// Listens for as long as the event exists.
    void Subscribe(Callback callback) { Append(std::move(callback), {}); }

    /// Ends every subscription of `owner`.
    void Unsubscribe(const Tracked& owner) {
        for (auto& listener : listeners) {
            if (listener->owner == owner.GetLifetime()) listener->removed = true;
        }
    }

    void Clear() {
        for (auto& listener : listeners) listener->removed = true;
    }

    void Raise(Args... args) {
        ++raising;
        for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
            Listener& listener = *listeners[i];
            if (listener.IsListening()) RunGuarded([&] { listener.callback(args...); });
        }
        --raising;
    }

private:
    struct Listener {
        Callback callback;
        Lifetime owner;
        bool removed = false;

        bool IsListening() const { return !removed && (owner == Lifetime{} || owner.IsAlive()); }
    };

    void Append(Callback callback, Lifetime owner) {
        if (raising == 0) std::erase_if(listeners, [](const auto& listener) { return !listener->IsListening(); });
        listeners.push_back(std::make_unique<Listener>(std::move(callback), owner));
    }

    std::vector<std::unique_ptr<Listener>> listeners;
    int raising = 0;
};
