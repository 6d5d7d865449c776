#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

/// Tells whether the object it was taken from still exists: a slot and that slot's generation at the time.
class Lifetime {
public:
    bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static inline std::uint32_t* generations = nullptr;

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Base of everything that a handle can refer to, and that can own a subscription or a tween.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return lifetime; }

protected:
    Tracked();
    ~Tracked() { Expire(); }

    /// Unsets every handle to this object, ahead of the release of its memory.
    void Expire();

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowUnsetHandle(const std::type_info& handleType);

/// A reference that reads as unset once its target is destroyed. Following an unset handle throws.
///
/// T may be an interface that the target implements, and may be only declared where the handle is a field.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked>
    Handle(U* target) : target(target), lifetime(target ? target->GetLifetime() : Lifetime{}) {}

    template <class U>
        requires std::convertible_to<U*, T*> && std::derived_from<U, Tracked>
    Handle(U& target) : Handle(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : target(other.Get()), lifetime(other.GetLifetime()) {}

    /// For an interface that was found on `owner`.
    Handle(T* target, const Tracked& owner) : target(target), lifetime(owner.GetLifetime()) {}

    T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
    Lifetime GetLifetime() const { return lifetime; }
    explicit operator bool() const { return Get() != nullptr; }

    T* operator->() const {
        T* live = Get();
        if (!live) ThrowUnsetHandle(typeid(Handle));
        return live;
    }
    T& operator*() const { return *operator->(); }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Lifetime lifetime;
};
