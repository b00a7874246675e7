/*
 * Runs one game-server call from building the request to running the handler of its result. Create
 * fills the headers, Appear registers the indicator with the runtime's ShownIndicators and opens
 * the popup, and the request goes out once the popup is up. Step then waits for a stored answer or
 * the deadline, Finish closes the popup, and OnAfterDisappear decodes the answer, updates the
 * saved state and picks the handler. phase_ only moves forward and keeps these steps from running
 * twice. Popup and transport callbacks hold weak pointers, so it is the ShownIndicators entry that
 * keeps a shown indicator alive.
 */
#include "net/request/NetworkIndicator.h"

#include "content/SaveResourceMetadata.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "net/ApiPath.h"
#include "net/ResponseData.h"
#include "net/request/ListedMasterVersions.h"
#include "net/request/NetworkErrorHandlingMethods.h"
#include "net/request/RequestClock.h"
#include "net/request/RequestPopups.h"
#include "net/request/ResponseEnvelope.h"
#include "net/request/ServerNotices.h"
#include "sdk/accounts/RequestId.h"
#include "sdk/accounts/RequestSignature.h"
#include "sdk/accounts/StoredPreferences.h"
#include "sdk/core/Platform.h"
#include "sdk/core/TryParseInt32.h"
#include "sdk/net/HTTPResponse.h"
#include "sdk/net/Post.h"
#include "state/GameConfig.h"
#include "state/SaveData.h"
#include "state/SaveLoginTermSendLog.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <vector>

namespace {

using Tessera::Network::HTTPRequest;
using Tessera::Network::HTTPResponse;

float lastAnimationTime = 0;

/// Steps the shown indicators of one runtime once a frame and keeps them alive until they are done.
class ShownIndicators {
public:
    // The hook captures this object and the runtime by address, so both must stay in place for as
    // long as the hook can be called.
    explicit ShownIndicators(engine::Runtime& runtime) {
        runtime.AddPhaseHook(engine::FramePhase::Update, [this, &runtime] { Step(runtime.UnscaledTime()); });
    }
    void Add(std::shared_ptr<NetworkIndicator> indicator) { shown_.push_back(std::move(indicator)); }
    bool AnyRunning() const {
        return std::any_of(shown_.begin(), shown_.end(), [](const auto& indicator) { return !indicator->Finished(); });
    }

private:
    void Step(double unscaledTime) {
        // Handlers may show further indicators while this runs.
        const auto shown = shown_;
        // Add may reallocate shown_ during this loop, hence the copy; an indicator added meanwhile
        // is first visited here on the next frame.
        for (const auto& indicator : shown) indicator->Step(unscaledTime);
        std::erase_if(shown_, [](const auto& indicator) { return indicator->Finished(); });
    }

    std::vector<std::shared_ptr<NetworkIndicator>> shown_;
};

void LogServer(const std::string& line) { engine::Log(engine::LogLevel::Info, line); }

}  // namespace

// The default table is copied, so changing one indicator's handlers does not touch the defaults.
NetworkIndicator::NetworkIndicator()
    : popup_(GetRequestPopups().CreateIndicator()),
      handlers_(std::make_shared<HandlerTable>(NetworkErrorHandlingMethods::DefaultHandlers())) {
    popup_->SetIconMotionTime(lastAnimationTime);
}

NetworkIndicator::~NetworkIndicator() {
    // Detaches from the request only while this indicator is the one waiting for it. In a later
    // phase the same request object may already belong to a retry, whose handlers must stay.
    if (request_ && phase_ == Phase::Sending) {
        request_->SetResponseHandler({});
        request_->SetErrorHandler({});
    }
}

std::shared_ptr<NetworkIndicator> NetworkIndicator::Create(std::string_view endPoint,
                                                           std::optional<std::string> requestBody) {
    std::shared_ptr<NetworkIndicator> indicator(new NetworkIndicator());
    const std::string url = GameConfig::GetBaseUrl() + std::string(endPoint);
    const std::string path = ResponseEnvelope::AbsolutePath(url);
    auto request = std::make_shared<Tessera::Network::Post>(url);
    request->SetRawBody(requestBody.value_or(""));
    request->SetHeader("X-APP-VERSION", Tessera::Platform::GetBundleVersion());
    request->SetHeader("X-OS-TYPE", std::to_string(OsType));
    // Registration goes out without a request id, and therefore also without the signature below,
    // which needs one.
    if (!path.ends_with("user/regist")) {
        indicator->requestId_ = Tessera::Accounts::RequestId().ToString();
        request->SetHeader("X-REQUEST-ID", *indicator->requestId_);
    }

    namespace Stored = Tessera::Accounts;
    const std::string searchIdKey = "SearchId_" + GameConfig::Host();
    std::string searchId = Stored::StoredPreferences::GetString(searchIdKey);
    // The id is stored per host. "0" stands for no id yet: it is written on first use and keeps
    // both the search id and the login term out of the headers.
    if (searchId.empty()) {
        searchId = "0";
        Stored::StoredPreferences::SetString(searchIdKey, searchId);
    }
    if (searchId != "0") {
        request->SetHeader("X-SEARCH-ID", searchId);
        const DateTime now = GetRequestClock().GetApplicationTime();
        if (SaveData::LoginTermSendLog().ShouldSendCurrentTerm(now))
            request->SetHeader("X-LOGIN-TERM",
                               std::to_string(static_cast<int32_t>(SaveLoginTermSendLog::GetCurrentTerm(now))));
    }

    // Signs the URL without its scheme together with the request id. This happens once, at
    // creation; a retry resends the headers as they are.
    if (SaveData::SessionKey() && indicator->requestId_) {
        const auto signature = Tessera::Accounts::RequestSignature::Create(
            *SaveData::SessionKey(), Tessera::Accounts::RequestSignature::WithoutScheme(url), *indicator->requestId_, "");
        request->SetHeader("X-SIGNATURE", signature.ToString());
    }

    if (net::CarriesVersionSums(path)) {
        request->SetHeader("X-MASTER-VERSION-SUM", std::to_string(GetListedMasterVersions().GetVersionSum()));
        request->SetHeader("X-RESOURCE-VERSION-SUM", std::to_string(SaveResourceMetadata::GetVersionSum()));
    }
    indicator->request_ = std::move(request);
    return indicator;
}

// Request and handler table are shared with the finished indicator, not copied, and the request id
// stays the same because the answer's signature is checked against it. The action given to
// SetErrorAction is not carried over.
std::shared_ptr<NetworkIndicator> NetworkIndicator::CreateForRetry(const NetworkIndicator& finished) {
    std::shared_ptr<NetworkIndicator> indicator(new NetworkIndicator());
    indicator->requestId_ = finished.requestId_;
    indicator->request_ = finished.request_;
    indicator->handlers_ = finished.handlers_;
    return indicator;
}

// A retry shares its predecessor's table, so calling this on the retry throws if the first
// indicator already had a success action.
void NetworkIndicator::SetSuccessAction(Action action) {
    // The table refuses a second entry for a code, as it refuses any duplicate key.
    if (!handlers_->emplace(NetworkErrorCode::None, std::move(action)).second)
        throw std::logic_error("SetSuccessAction: a success action is already registered");
}

void NetworkIndicator::SetErrorAction(Action action) { customErrorAction_ = std::move(action); }

void NetworkIndicator::Appear() {
    if (phase_ != Phase::Built) return;
    engine::Runtime* runtime = engine::Runtime::Current();
    // The phase is still Built here, so where the assertion is compiled out a later call can still
    // show the indicator.
    if (!runtime) {
        assert(false && "NetworkIndicator::Appear: no runtime");
        engine::Log(engine::LogLevel::Error, "NetworkIndicator::Appear without a runtime");
        return;
    }
    // Set before the popup is asked to appear, because the default popup calls back inside Appear
    // and OnAfterAppear ignores any other phase.
    phase_ = Phase::Appearing;
    runtime->Service<ShownIndicators>().Add(shared_from_this());
    popup_->Appear([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->OnAfterAppear();
    });
}

void NetworkIndicator::OnAfterAppear() {
    if (phase_ != Phase::Appearing) return;
    phase_ = Phase::Sending;
    sentAt_ = engine::Runtime::Current() ? engine::Runtime::Current()->UnscaledTime() : 0;
    arrived_.reset();
    // Serves successes and errors alike and only stores the answer. Finishing is left to Step, so
    // the request's handlers are not replaced while one of them is running.
    const auto store = [weak = weak_from_this()](HTTPRequest&, const HTTPResponse& response) {
        if (auto self = weak.lock()) self->arrived_ = std::make_shared<HTTPResponse>(response);
    };
    request_->SetResponseHandler(store);
    request_->SetErrorHandler(store);
    request_->Send();
    for (const auto& [name, value] : request_->GetAllHeaders()) LogServer("[request]" + name + ":" + value);
    // Picks up an answer that was already delivered inside Send, without waiting for the next
    // frame.
    Step(sentAt_);
}

// Covers the first attempt and every repeat: with a time-out of 10 seconds and 2 retries the limit
// is 10 * 3 + 30 = 60 seconds.
double NetworkIndicator::LostAfterSeconds() const {
    return static_cast<double>(request_->Timeout()) * (request_->RetryCount() + 1) + LostRequestMarginSeconds;
}

void NetworkIndicator::Step(double unscaledTime) {
    if (phase_ != Phase::Sending) return;
    // Checked before the deadline, so an answer that came in during a very long frame still
    // counts.
    if (arrived_) {
        Finish(std::move(*arrived_));
        return;
    }
    if (unscaledTime - sentAt_ <= LostAfterSeconds()) return;
    // The transport answers every transfer; one that never comes back is reported as a time-out.
    engine::Log(engine::LogLevel::Warning, "NetworkIndicator: no answer to " + request_->Uri() + ", given up");
    // Detached before Cancel, so that nothing the cancelled transfer reports can be stored as an
    // answer.
    request_->SetResponseHandler({});
    request_->SetErrorHandler({});
    request_->Cancel();
    // ExtractResponse turns this status into NetworkErrorCode::Timeout, the same result as a 408
    // from the server.
    Finish(HTTPResponse(Tessera::Network::HTTPStatus::RequestTimeout));
}

void NetworkIndicator::Finish(HTTPResponse response) {
    request_->SetResponseHandler({});
    request_->SetErrorHandler({});
    arrived_.reset();
    response_ = std::make_shared<HTTPResponse>(std::move(response));
    // Set before Disappear for the same reason as in Appear: the callback may run inside the call.
    phase_ = Phase::Disappearing;
    popup_->Disappear([weak = weak_from_this()] {
        if (auto self = weak.lock()) self->OnAfterDisappear();
    });
}

void NetworkIndicator::OnAfterDisappear() {
    if (phase_ != Phase::Disappearing) return;
    phase_ = Phase::Done;
    // Taken before any handler runs, since a handler may create the next indicator, which reads
    // the position in its constructor.
    KeepIconTime(*popup_);

    ExtractedResponse extracted =
        ResponseEnvelope::ExtractResponse(*response_, ResponseEnvelope::AbsolutePath(request_->Uri()), requestId_);
    errorCode_ = extracted.code;
    receivedData_ = std::move(extracted.data);
    receivedDateTime_ = extracted.dateTime;
    errorMessage_ = std::move(extracted.errorMessage);

    if (errorCode_ == NetworkErrorCode::None) {
        // The order matters: the clock restarts its count from the server time just stored, and
        // the notices are applied with the clock already set.
        SaveData::ServerTime() = receivedDateTime_;
        GetRequestClock().ResetApplicationTime();
        ServerNotices::ApplyServerResponseParam(receivedData_->Notify);
        // Records the term the request actually carried, not the current one, which may have
        // changed while the call was under way.
        if (const auto term = Tessera::TryParseInt32(request_->GetHeader("X-LOGIN-TERM")))
            SaveData::LoginTermSendLog().Add(static_cast<LoginTerm>(*term));
    } else if (customErrorAction_) {
        customErrorAction_(*this);
    }

    // Keeps this indicator whole while its handler runs, whoever else lets go of it.
    const auto self = shared_from_this();
    // Looked up after the custom error action, so changes that action makes to the table still
    // count. A code without an entry, None included, falls back to UnknownError, which must
    // therefore stay in the table.
    const auto handler = handlers_->find(errorCode_);
    // A copy, so the running action survives even if it changes the table it came from.
    const Action action = handler != handlers_->end() ? handler->second : handlers_->at(NetworkErrorCode::UnknownError);
    // Set before the call, so AnyShown no longer counts this indicator while its own handler runs.
    finished_ = true;
    if (action) action(*this);
}

bool NetworkIndicator::AnyShown() {
    engine::Runtime* runtime = engine::Runtime::Current();
    return runtime && runtime->Service<ShownIndicators>().AnyRunning();
}

float NetworkIndicator::LastAnimationTime() { return lastAnimationTime; }
void NetworkIndicator::SetLastAnimationTime(float seconds) { lastAnimationTime = seconds; }

void NetworkIndicator::KeepIconTime(const IndicatorPopup& popup) {
    // Once the icon is gone there is no position to read, and the previous one is kept.
    if (const auto next = popup.NextIconMotionTime()) lastAnimationTime = *next;
}

void NetworkIndicator::Reset() { lastAnimationTime = 0; }
