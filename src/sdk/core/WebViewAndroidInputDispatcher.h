#pragma once
// Forwards the key pressed each frame, as an Android key code, to every initialised Android web view.

#include "engine/Component.h"
#include "engine/KeyCode.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Tessera {
class ILogger;
}

namespace Tessera::Web {

class WebViewAndroid;

class WebViewAndroidInputDispatcher final : public engine::Component {
public:
    static constexpr const char* ObjectName = "WebViewAndroidInputDispatcher";

    /// The one dispatcher, made on a persistent object of its own on first use; none once the
    /// application quits or without a runtime.
    static WebViewAndroidInputDispatcher* GetInstance();
    /// A web view initialised twice is listed twice.
    static void AddHandler(WebViewAndroid* webView);
    /// Removes the first listing, also after the quit; makes no dispatcher.
    static void RemoveHandler(WebViewAndroid* webView);

    /// The engine's 16-bit code of a key: the character code for letters, digits, space, backspace
    /// and Return (13); arrows and other keys have codes above 255.
    static int16_t EngineCode(engine::KeyCode key);
    /// 0 for a code without an Android key.
    static int16_t AndroidKeyCode(int16_t engineCode);

    void Initialize();
    void Dispose();
    const std::vector<WebViewAndroid*>& Handlers() const { return handlers_; }

    /// Tests only: destroys the dispatcher and forgets the quit.
    static void Reset();

protected:
    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    /// The key pressed this frame, else the first typed character; none when there is neither.
    std::optional<int16_t> PressedCode() const;

    bool isInitialized_ = false;
    std::shared_ptr<ILogger> logger_;
    std::vector<WebViewAndroid*> handlers_;
};

}  // namespace Tessera::Web
