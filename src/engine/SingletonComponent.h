#pragma once
// Base of the manager components that have one live instance each, found on first use. The game's own
// class, so it keeps the global namespace; it sits with the engine because every library above uses it.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Runtime.h"

/// T derives from SingletonComponent<T>. A second T destroys its own object when it comes into being
/// and skips SetUpInstance. Instance never creates a T; it only finds one that exists.
template <typename T>
class SingletonComponent : public engine::Component {
public:
    /// The registered T; otherwise the first live T in an active object of the current runtime, which
    /// is then registered. nullptr when there is none.
    static T* Instance();

protected:
    /// The derived class's own set-up, run only for the registered instance.
    virtual void SetUpInstance() {}

    void SetUp() final;
    void OnDestroy() override;
    ~SingletonComponent() override;

private:
    inline static SingletonComponent* instance_ = nullptr;
};

template <typename T>
T* SingletonComponent<T>::Instance() {
    if (instance_) return static_cast<T*>(instance_);
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    T* found = runtime->template FindObjectOfType<T>();
    if (found) instance_ = found;
    return found;
}

template <typename T>
void SingletonComponent<T>::SetUp() {
    if (instance_ && instance_ != this) {
        GetRuntime().Destroy(GetObject());
        return;
    }
    instance_ = this;
    SetUpInstance();
}

template <typename T>
void SingletonComponent<T>::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

template <typename T>
SingletonComponent<T>::~SingletonComponent() {
    // A T that Instance found before its set-up ran is destroyed without OnDestroy.
    if (instance_ == this) instance_ = nullptr;
}
