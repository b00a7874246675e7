#include "sdk/core/WebViewAndroidInputDispatcher.h"

#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "engine/Utf8.h"
#include "sdk/core/Logger.h"
#include "sdk/core/WebViewAndroid.h"

#include <algorithm>
#include <array>
#include <map>

namespace Tessera::Web {

namespace {

struct DispatcherState {
    engine::Ref<WebViewAndroidInputDispatcher> instance;
    bool quitting = false;
};

DispatcherState& State() {
    static DispatcherState state;
    return state;
}

/// Every engine key in ascending order of its 16-bit code.
const std::vector<engine::KeyCode>& EngineKeyCodes() {
    static const std::vector<engine::KeyCode> keys = [] {
        std::vector<engine::KeyCode> all;
        for (std::size_t i = 1; i < engine::KeyCodeCount; ++i) all.push_back(static_cast<engine::KeyCode>(i));
        std::stable_sort(all.begin(), all.end(), [](engine::KeyCode a, engine::KeyCode b) {
            return WebViewAndroidInputDispatcher::EngineCode(a) < WebViewAndroidInputDispatcher::EngineCode(b);
        });
        return all;
    }();
    return keys;
}

const std::map<int16_t, int16_t>& EngineAndroidKeyCodeMap() {
    static const std::map<int16_t, int16_t> map = [] {
        std::map<int16_t, int16_t> entries{
            {'\n', 66}, {8, 67}, {276, 21}, {275, 22}, {' ', 62}, {'/', 76},
            {',', 55},  {'.', 56}, {';', 74}, {'+', 81}, {'-', 69},
        };
        for (int16_t i = 0; i < 26; ++i) entries.emplace(static_cast<int16_t>('a' + i), static_cast<int16_t>(29 + i));
        for (int16_t i = 0; i < 10; ++i) entries.emplace(static_cast<int16_t>('0' + i), static_cast<int16_t>(7 + i));
        return entries;
    }();
    return map;
}

}  // namespace

int16_t WebViewAndroidInputDispatcher::EngineCode(engine::KeyCode key) {
    using engine::KeyCode;
    const int index = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) return static_cast<int16_t>('a' + index - static_cast<int>(KeyCode::A));
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9)
        return static_cast<int16_t>('0' + index - static_cast<int>(KeyCode::Alpha0));
    if (key >= KeyCode::F1 && key <= KeyCode::F12) return static_cast<int16_t>(282 + index - static_cast<int>(KeyCode::F1));
    switch (key) {
    case KeyCode::Backspace: return 8;
    case KeyCode::Tab: return 9;
    case KeyCode::Return: return 13;
    case KeyCode::Escape: return 27;
    case KeyCode::Space: return 32;
    case KeyCode::Delete: return 127;
    case KeyCode::UpArrow: return 273;
    case KeyCode::DownArrow: return 274;
    case KeyCode::RightArrow: return 275;
    case KeyCode::LeftArrow: return 276;
    case KeyCode::Home: return 278;
    case KeyCode::End: return 279;
    case KeyCode::PageUp: return 280;
    case KeyCode::PageDown: return 281;
    case KeyCode::RightShift: return 303;
    case KeyCode::LeftShift: return 304;
    case KeyCode::RightControl: return 305;
    case KeyCode::LeftControl: return 306;
    case KeyCode::RightAlt: return 307;
    case KeyCode::LeftAlt: return 308;
    default: return 0;
    }
}

int16_t WebViewAndroidInputDispatcher::AndroidKeyCode(int16_t engineCode) {
    const auto& map = EngineAndroidKeyCodeMap();
    const auto found = map.find(engineCode);
    return found == map.end() ? 0 : found->second;
}

WebViewAndroidInputDispatcher* WebViewAndroidInputDispatcher::GetInstance() {
    DispatcherState& state = State();
    if (state.quitting) return nullptr;
    if (WebViewAndroidInputDispatcher* existing = state.instance.Get()) return existing;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) return nullptr;
    engine::Object& object = runtime->CreateObject(ObjectName);
    runtime->DontDestroyOnLoad(object);
    auto& dispatcher = object.AddComponent<WebViewAndroidInputDispatcher>();
    state.instance = dispatcher;
    dispatcher.Initialize();
    return &dispatcher;
}

void WebViewAndroidInputDispatcher::AddHandler(WebViewAndroid* webView) {
    if (!webView) return;
    if (WebViewAndroidInputDispatcher* dispatcher = GetInstance()) dispatcher->handlers_.push_back(webView);
}

void WebViewAndroidInputDispatcher::RemoveHandler(WebViewAndroid* webView) {
    // Also after the quit: the dispatcher still steps, and must not call a web view that is gone.
    WebViewAndroidInputDispatcher* dispatcher = State().instance.Get();
    if (!webView || !dispatcher) return;
    auto& handlers = dispatcher->handlers_;
    if (auto found = std::find(handlers.begin(), handlers.end(), webView); found != handlers.end()) handlers.erase(found);
}

void WebViewAndroidInputDispatcher::Initialize() {
    logger_ = Logger::Get<WebViewAndroidInputDispatcher>();
    handlers_.clear();
    isInitialized_ = true;
}

void WebViewAndroidInputDispatcher::Dispose() {
    handlers_.clear();
    isInitialized_ = false;
}

void WebViewAndroidInputDispatcher::Reset() {
    DispatcherState& state = State();
    if (WebViewAndroidInputDispatcher* dispatcher = state.instance.Get())
        dispatcher->GetRuntime().DestroyImmediate(dispatcher->GetObject());
    state = DispatcherState{};
}

std::optional<int16_t> WebViewAndroidInputDispatcher::PressedCode() const {
    const engine::Input& input = GetRuntime().Service<engine::InputServices>().GetInput();
    const std::vector<engine::KeyCode>& keys = EngineKeyCodes();
    bool held = !input.TextInput().empty();
    for (int button = 0; button < engine::Input::MouseButtonCount && !held; ++button) held = input.MouseButtonHeld(button);
    held = held || std::any_of(keys.begin(), keys.end(), [&](engine::KeyCode key) { return input.KeyHeld(key); });
    if (!held) return std::nullopt;

    for (const engine::KeyCode key : keys)
        if (input.KeyDown(key)) return EngineCode(key);
    const std::u32string typed = engine::DecodeUtf8(input.TextInput());
    if (typed.empty() || typed.front() == 0) return std::nullopt;
    return static_cast<int16_t>(typed.front());
}

void WebViewAndroidInputDispatcher::Update() {
    if (!isInitialized_) return;
    const std::optional<int16_t> code = PressedCode();
    if (!code) return;
    const int16_t android = AndroidKeyCode(*code);
    logger_->Debug("key {0} to android key code {1}", *code, android);
    if (android == 0) return;
    // A web view disposed by a handler leaves the list at once; walk a copy.
    const std::vector<WebViewAndroid*> handlers = handlers_;
    for (WebViewAndroid* handler : handlers)
        if (std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end()) handler->FireKeyDownEvent(android);
}

void WebViewAndroidInputDispatcher::OnApplicationQuit() { State().quitting = true; }

void WebViewAndroidInputDispatcher::OnDestroy() {
    if (State().instance.Get() == this) State().instance = nullptr;
}

}  // namespace Tessera::Web
