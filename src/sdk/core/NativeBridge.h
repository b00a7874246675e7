#pragma once
// The SDK's way to the app's native part: the one platform::Native of the process, installed at
// start-up (DesktopNative in the client, FakeNative in tests).

namespace platform {
class Native;
}

namespace Tessera {

class NativeBridge {
public:
    /// The native part must outlive its installation; nullptr removes it. Any thread.
    static void Install(platform::Native* native);
    /// The installed native part, or nullptr. Any thread.
    static platform::Native* Current();
    /// Throws InvalidOperationException "The native part is not installed." when none is.
    static platform::Native& Get();
};

}  // namespace Tessera
