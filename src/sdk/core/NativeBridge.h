#pragma once
// The SDK's way to the app's native part: the one platform::Native of the process, installed at
// start-up (DesktopNative in the client, FakeNative in tests).

#include <functional>

namespace platform {
class Native;
}

namespace Tessera {

class NativeBridge {
public:
    /// The native part must outlive its installation; nullptr removes it. Any thread. Waits until every
    /// call of Use in progress has ended, so that the part removed can be destroyed once this returns.
    static void Install(platform::Native* native);
    /// The installed native part, or nullptr. Any thread; for calls from threads that may outlive the
    /// installation, use Use.
    static platform::Native* Current();
    /// Throws InvalidOperationException "The native part is not installed." when none is.
    static platform::Native& Get();
    /// Runs use with the installed native part, which stays installed until use returns; does nothing
    /// and answers false when none is installed. Any thread. use must not install another part.
    static bool Use(const std::function<void(platform::Native&)>& use);
};

}  // namespace Tessera
