#pragma once
// The start-up hook: process-wide state prepared once, before the start scene's first frame.

namespace engine {
class Runtime;
}  // namespace engine

class RuntimeInitializeOnLoadMethods {
public:
    static constexpr int FrameRate = 30;
    static constexpr int RsaKeySize = 2048;

    /// On the current runtime; nothing without one. Registered with the runtime's load hook.
    static void OnRuntimeMethodLoad();
    /// Registers the login procedure, and OnRuntimeMethodLoad to run at the start of the runtime's
    /// first frame.
    static void Install(engine::Runtime& runtime);
};
