/*
 * Creates the single receiver object, takes the native part's messages by name and raises them as
 * events. Instance makes the component, SetUp registers the two message entries, and both lead
 * through Deliver, which extracts the extra data and raises the matching event. Handlers have to
 * be in place before a message comes, since one without a handler is logged and not kept.
 */
#include "sdk/core/NotificationReceiver.h"

#include "engine/Object.h"
#include "engine/Runtime.h"
#include "platform/Native.h"
#include "sdk/core/IosNotificationType.h"
#include "sdk/core/Logger.h"
#include "sdk/storage/InvalidOperationException.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Tessera::Notification {

namespace {

engine::Ref<NotificationReceiver>& Held() {
    static engine::Ref<NotificationReceiver> instance;
    return instance;
}

const std::shared_ptr<ILogger>& ReceiverLogger() {
    static const std::shared_ptr<ILogger> logger = Logger::Get("NotificationReceiver");
    return logger;
}

}  // namespace

NotificationReceiver& NotificationReceiver::Instance() {
    if (NotificationReceiver* held = Held().Get()) return *held;
    engine::Runtime* runtime = engine::Runtime::Current();
    if (!runtime) throw std::logic_error("NotificationReceiver needs a runtime");
    // The native part addresses its messages to this name, so the object has to carry exactly it.
    engine::Object& object = runtime->CreateObject(platform::Native::NotificationReceiverName);
    runtime->DontDestroyOnLoad(object);
    NotificationReceiver& receiver = object.AddComponent<NotificationReceiver>();
    Held() = engine::Ref<NotificationReceiver>(receiver);
    return receiver;
}

void NotificationReceiver::Reset() {
    // Goes through the receiver's own runtime rather than the current one, and destroys the whole
    // object, not just the component.
    if (NotificationReceiver* held = Held().Get()) held->GetRuntime().DestroyImmediate(held->GetObject());
    Held() = nullptr;
}

void NotificationReceiver::SetUp() {
    auto& messages = GetRuntime().Messages();
    messages.Register(*this, platform::Native::OnLaunchedWithNotification,
                      [this](const std::string& message) { OnLaunchedWithNotification(message); });
    messages.Register(*this, platform::Native::OnReceiveNotification,
                      [this](const std::string& message) { OnReceiveNotification(message); });
}

void NotificationReceiver::Register(const IosNotificationType& /*types*/) {
    // One handler on either event is enough; the types play no part in the check.
    if (launchedWithNotification_.Empty() && receiveNotification_.Empty())
        throw InvalidOperationException(InvalidStateMessage);
}

void NotificationReceiver::OnLaunchedWithNotification(const std::string& message) {
    Deliver("OnLaunchedWithNotification:", launchedWithNotification_, message);
}

void NotificationReceiver::OnReceiveNotification(const std::string& message) {
    Deliver("OnReceiveNotification:", receiveNotification_, message);
}

void NotificationReceiver::Deliver(const char* entry, NotificationEvent& event, const std::string& message) {
    ReceiverLogger()->Debug(entry + message);
    // The JSON is parsed just when somebody listens.
    if (!event.Empty()) event.Raise(message, GetUserInfoDic(message));
}

UserInfo NotificationReceiver::GetUserInfoDic(const std::string& message) {
    UserInfo userInfo;
    // With exceptions off, broken text yields a discarded value, tested below, instead of a throw.
    const auto json = nlohmann::json::parse(message, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) return userInfo;
    const auto member = json.find("user_info");
    if (member == json.end() || !member->is_object()) return userInfo;
    // {"user_info":{"from":"shop","count":5}} gives from = shop and count = 5 as text. Strings are
    // taken apart from the rest because dump would leave them in quotes.
    for (const auto& [key, value] : member->items())
        userInfo[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return userInfo;
}

}  // namespace Tessera::Notification
