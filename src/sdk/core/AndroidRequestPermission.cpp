#include "sdk/core/AndroidRequestPermission.h"

#include "engine/Event.h"
#include "platform/Native.h"
#include "platform/PermissionListener.h"
#include "sdk/core/CopyOnWrite.h"
#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/core/NativeBridge.h"

#include <memory>
#include <utility>

namespace Tessera {

namespace {

using SimpleEvent = engine::Event<>;
using NeedExplainEvent = engine::Event<int32_t, const std::string&>;

CopyOnWrite<SimpleEvent>& Granted() {
    static CopyOnWrite<SimpleEvent> event;
    return event;
}

CopyOnWrite<SimpleEvent>& Denied() {
    static CopyOnWrite<SimpleEvent> event;
    return event;
}

CopyOnWrite<NeedExplainEvent>& NeedExplain() {
    static CopyOnWrite<NeedExplainEvent> event;
    return event;
}

template <class TEvent, class Handler>
AndroidRequestPermission::Token Add(CopyOnWrite<TEvent>& event, Handler handler) {
    AndroidRequestPermission::Token token = 0;
    event.Change([&](TEvent& handlers) { token = handlers.Add(std::move(handler)); });
    return token;
}

template <class TEvent>
void Remove(CopyOnWrite<TEvent>& event, AndroidRequestPermission::Token token) {
    event.Change([token](TEvent& handlers) { handlers.Remove(token); });
}

}  // namespace

/// Each answer only posts the raise of its event to the main thread.
class AndroidRequestPermission::AndroidRequestPermissionListener final : public platform::PermissionListener {
public:
    void requestPermissionGranted() override {
        MainThreadDispatcher::Post([] { Granted().Snapshot()->Raise(); });
    }
    void requestPermissionDenied() override {
        MainThreadDispatcher::Post([] { Denied().Snapshot()->Raise(); });
    }
    void requestPermissionNeedExplain(int32_t kind, const std::string& permission) override {
        MainThreadDispatcher::Post([kind, permission] { NeedExplain().Snapshot()->Raise(kind, permission); });
    }
};

AndroidRequestPermission::Token AndroidRequestPermission::AddGrantedRequestPermission(std::function<void()> handler) {
    return Add(Granted(), std::move(handler));
}

void AndroidRequestPermission::RemoveGrantedRequestPermission(Token token) { Remove(Granted(), token); }

AndroidRequestPermission::Token AndroidRequestPermission::AddDeniedRequestPermission(std::function<void()> handler) {
    return Add(Denied(), std::move(handler));
}

void AndroidRequestPermission::RemoveDeniedRequestPermission(Token token) { Remove(Denied(), token); }

AndroidRequestPermission::Token AndroidRequestPermission::AddNeedExplainRequestPermission(
    std::function<void(int32_t, const std::string&)> handler) {
    return Add(NeedExplain(), std::move(handler));
}

void AndroidRequestPermission::RemoveNeedExplainRequestPermission(Token token) { Remove(NeedExplain(), token); }

void AndroidRequestPermission::StartRequestPermission(const std::string& permission) {
    NativeBridge::Get().startRequestPermission(permission, std::make_shared<AndroidRequestPermissionListener>());
}

void AndroidRequestPermission::RequestPermission(const std::string& permission) {
    NativeBridge::Get().requestPermission(permission);
}

void AndroidRequestPermission::OpenSettings() { NativeBridge::Get().openSettings(); }

void AndroidRequestPermission::Finish() { NativeBridge::Get().finish(); }

}  // namespace Tessera
