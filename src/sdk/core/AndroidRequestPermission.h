#pragma once
// The native part's permission bridge, and the three events its answers raise on the main thread.
// The bridge calls run on the calling thread (the main thread); subscribing is safe from any thread.

#include <cstdint>
#include <functional>
#include <string>

namespace Tessera {

class AndroidRequestPermission {
public:
    using Token = std::uint64_t;

    static Token AddGrantedRequestPermission(std::function<void()> handler);
    static void RemoveGrantedRequestPermission(Token token);
    static Token AddDeniedRequestPermission(std::function<void()> handler);
    static void RemoveDeniedRequestPermission(Token token);
    /// The handler gets the native part's kind and permission name.
    static Token AddNeedExplainRequestPermission(std::function<void(int32_t kind, const std::string& permission)> handler);
    static void RemoveNeedExplainRequestPermission(Token token);

    /// Starts the native flow with a new listener, whose answers (on a native thread) are posted to
    /// the main thread and raise the events there.
    static void StartRequestPermission(const std::string& permission);
    /// Asks the system again.
    static void RequestPermission(const std::string& permission);
    /// Opens the app's page of the system settings.
    static void OpenSettings();
    /// Ends the native side of the flow.
    static void Finish();

    class AndroidRequestPermissionListener;
};

}  // namespace Tessera
