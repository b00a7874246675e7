/*
 * Waits for the device's push token during the login and sends it to the game server. Init
 * subscribes to the registered client and shows an indicator; then OnTokenReceived sends a
 * request, or Update gives up after TokenWaitSeconds. Both ways, and the early exits in Init, end
 * in RunSuccessAction, which empties the stored continuation before running it. The flags init_,
 * waiting_ and gaveUp_ record how far this has come.
 */
#include "shell/PushMessagingManager.h"

#include "engine/Ref.h"
#include "engine/Runtime.h"
#include "net/FriendRecords.h"
#include "net/WireCodec.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/NetworkIndicatorUIOnly.h"
#include "platform/PushMessaging.h"
#include "shell/TalvaneDebug.h"

#include <utility>

namespace {

// Not owned, and shared by the static topic calls and the managers.
platform::PushMessaging* registeredClient = nullptr;

void Log(const std::string& message) { TalvaneDebug::Log(message, TalvaneDebug::LogTarget::Standard); }

}  // namespace

void PushMessagingManager::UseClient(platform::PushMessaging* client) { registeredClient = client; }

void PushMessagingManager::SetNewsSubscription(bool isSubscribe) { SendTopicSubscription(TOPIC_NAME_NEWS, isSubscribe); }

void PushMessagingManager::SetEventSubscription(bool isSubscribe) {
    SendTopicSubscription(TOPIC_NAME_EVENT, isSubscribe);
}

void PushMessagingManager::SendTopicSubscription(const std::string& topicName, bool isSubscribe) {
    Log(std::string("PushMessagingManager: isSubscribe = ") + (isSubscribe ? "true" : "false") + ", topic = " +
        topicName);
    // Without a client the request is dropped after logging; it is not kept for a client
    // registered later.
    if (!registeredClient) return;
    if (isSubscribe) registeredClient->Subscribe(topicName);
    else registeredClient->Unsubscribe(topicName);
}

void PushMessagingManager::Init(std::function<void()> successAction) {
    successAction_ = std::move(successAction);
    // A token that has arrived is enough here, even if its request is still running.
    if (init_ || gaveUp_) {
        RunSuccessAction();
        return;
    }
    // Neither flag is set on this path, so a later Init still waits for a token if a client has
    // been registered by then.
    if (!registeredClient) {
        Log("PushMessagingManager: no push service; the login goes on without a token");
        RunSuccessAction();
        return;
    }
    // listenedClient_ stays set until OnDestroy, so repeated calls do not add the listeners twice.
    if (!listenedClient_) Listen(*registeredClient);
    // A second call while the token is awaited keeps the one indicator and the one wait.
    if (!networkIndicator_ || networkIndicator_->IsDisappearing()) networkIndicator_ = NetworkIndicatorUIOnly::Create();
    if (!waiting_) {
        waiting_ = true;
        waitedSeconds_ = 0;
        Log("PushMessagingManager: started");
    }
}

void PushMessagingManager::Listen(platform::PushMessaging& client) {
    listenedClient_ = &client;
    // The callbacks test this reference before calling in, because OnDestroy leaves the listeners
    // in place when another client has been registered since.
    engine::Ref<PushMessagingManager> self = this;
    tokenListener_ = client.TokenReceived().Add([self](const std::string& token) {
        if (self) self->OnTokenReceived(token);
    });
    messageListener_ = client.MessageReceived().Add([self](const platform::PushMessage& message) {
        if (self) self->OnMessageReceived(message);
    });
}

void PushMessagingManager::OnTokenReceived(const std::string& token) {
    // Later tokens are ignored, so one manager sends at most one request.
    if (init_) return;
    init_ = true;
    // Stops the count in Update: from here the outcome of the request, not the timeout, continues
    // the login.
    waiting_ = false;
    CloseIndicator();
    net::wire::PushNotificationTokenRequest body;
    body.Token = token;
    tokenRequest_ = NetworkIndicator::Create("push_notification/setToken", net::WriteRecord(body));
    engine::Ref<PushMessagingManager> self = this;
    tokenRequest_->SetSuccessAction([self](NetworkIndicator& indicator) {
        if (self) self->OnTokenReceivedRequestSuccess(indicator);
    });
    tokenRequest_->SetErrorAction([self](NetworkIndicator& indicator) {
        if (self) self->OnTokenReceiveReqeustError(indicator);
    });
    tokenRequest_->Appear();
}

void PushMessagingManager::OnTokenReceivedRequestSuccess(NetworkIndicator&) { RunSuccessAction(); }

// The token is neither retried nor kept: the login goes on as after a success.
void PushMessagingManager::OnTokenReceiveReqeustError(NetworkIndicator&) { RunSuccessAction(); }

void PushMessagingManager::OnMessageReceived(const platform::PushMessage& message) {
    Log(">>> Received a new message from: " + message.from);
}

void PushMessagingManager::Update() {
    if (!waiting_) return;
    // Unscaled time keeps a paused or slowed game from stretching the wait. With frames of 0.5
    // seconds the twentieth brings the sum to 10 and ends it.
    waitedSeconds_ += GetRuntime().UnscaledDeltaTime();
    if (waitedSeconds_ < TokenWaitSeconds) return;
    // The device may have no push service or no network: play on without push. A token that comes
    // later is still sent once, without holding anything up.
    waiting_ = false;
    // init_ stays false, which lets a late token pass the check in OnTokenReceived.
    gaveUp_ = true;
    Log("PushMessagingManager: no push token; the login goes on without it");
    CloseIndicator();
    RunSuccessAction();
}

void PushMessagingManager::OnDestroy() {
    CloseIndicator();
    // A client has to outlive only its registration, so one that has been replaced may be gone and
    // is not touched.
    if (!listenedClient_ || listenedClient_ != registeredClient) return;
    listenedClient_->TokenReceived().Remove(tokenListener_);
    listenedClient_->MessageReceived().Remove(messageListener_);
    listenedClient_ = nullptr;
}

void PushMessagingManager::CloseIndicator() {
    // The pointer is kept; Init asks IsDisappearing to find out whether it needs a new indicator.
    if (networkIndicator_) networkIndicator_->Disappear();
}

void PushMessagingManager::RunSuccessAction() {
    // Taken out first, so that a token request finishing after a give-up cannot run it again.
    std::function<void()> action = std::exchange(successAction_, nullptr);
    // The member is already empty here, so an action that calls Init again can store a new
    // continuation without losing it.
    if (action) action();
}
