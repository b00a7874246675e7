#pragma once
// The one implementation of an interface that a higher folder registers at start-up; until then the
// interface's own do-nothing behaviour answers.

/// T is default-constructible and its defaults do nothing; `SeamRegistration<const T>` lends read-only
/// access. Main thread only.
template <typename T>
class SeamRegistration {
public:
    /// nullptr restores the default; the implementation must outlive its registration.
    static void Set(T* implementation) { registered_ = implementation; }
    static T& Get() {
        static T none{};
        return registered_ ? *registered_ : none;
    }

private:
    inline static T* registered_ = nullptr;
};
