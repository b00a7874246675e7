#pragma once
// Weak handles to objects and components that answer "destroyed" once the target is gone.

#include <memory>

namespace engine {

/// Base of everything a Ref can point to. The liveness token dies with the target.
class Trackable {
public:
    Trackable() = default;
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<void> Token() const { return token_; }

private:
    std::shared_ptr<char> token_ = std::make_shared<char>();
};

/// A handle that turns null when its target is destroyed, so that "a destroyed owner counts as none".
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), token_(target ? target->Token() : std::weak_ptr<void>{}) {}
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or nullptr when there is none or it was destroyed.
    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Destroyed() const { return Get() == nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> token_;
};

}  // namespace engine
