/*
 * Carries one batch from its URLs to a single outcome. Create builds the requests, Connect sends
 * them once the view has appeared, and Arrive collects one answer for each. When all are in, the
 * view disappears and Evaluate runs one handler for the whole batch. Requests, handlers and the
 * file check live in the shared DownloadBatch, which a retry indicator takes over; the answers
 * belong to the single indicator, so a retry starts with none.
 */
#include "content/download/DownloadIndicator.h"

#include "content/DownloadedFile.h"
#include "content/download/DownloadErrorHandlingMethods.h"
#include "content/WaitingAnimationPlacer.h"
#include "engine/Log.h"
#include "net/request/NetworkIndicator.h"
#include "net/request/RequestPopups.h"
#include "net/request/ResultScreens.h"
#include "sdk/core/Platform.h"
#include "sdk/net/Get.h"
#include "sdk/net/HTTPResponse.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

using Tessera::Network::HTTPRequest;
using Tessera::Network::HTTPResponse;

// Also used for a missing request and for a rejected file, so that Evaluate treats both like the
// transport's own 400 and reports BadRequest.
constexpr int32_t NoAnswer = 400;

bool Is2xx(int32_t status) { return status >= 200 && status <= 299; }

/// A GET into the cache folder, or nullptr when the URL does not end in a file hash or is no URL:
/// the file name comes from the server and must not lead out of the cache folder.
std::shared_ptr<HTTPRequest> MakeRequest(const std::string& url) {
    // Without a slash, npos + 1 wraps to 0 and the whole text is tested as the hash.
    const std::string hash = url.substr(url.find_last_of('/') + 1);
    if (!DownloadedFile::IsValidHash(hash)) {
        engine::Log(engine::LogLevel::Warning, "download: " + url + " names no file hash");
        return nullptr;
    }
    // An exception becomes a nullptr, so one unusable URL does not keep the other requests from
    // being made.
    try {
        auto request = std::make_shared<Tessera::Network::Get>(url, Tessera::Network::HTTPRequestType::Download);
        request->SetTimeout(DownloadIndicator::RequestTimeout);
        request->SetFileName(DownloadedFile::PathOf(hash));
        return request;
    } catch (const std::exception& error) {
        engine::Log(engine::LogLevel::Warning, "download: " + url + ": " + error.what());
        return nullptr;
    }
}

void RemoveFile(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

}  // namespace

float DownloadBatch::Progress() const { return current ? current->GetProgress() : 0.0f; }

DownloadIndicator::DownloadIndicator() = default;
DownloadIndicator::~DownloadIndicator() = default;

DownloadIndicator* DownloadIndicator::Create(const std::vector<std::string>& urls, bool backCover,
                                             DownloadBatch::FileCheck check) {
    auto batch = std::make_shared<DownloadBatch>();
    // A nullptr keeps its place in the list: position i must stay the same for URL, request and
    // check.
    for (const std::string& url : urls) batch->requests.push_back(MakeRequest(url));
    batch->check = std::move(check);
    batch->handlers = DownloadErrorHandlingMethods::DefaultHandlers();
    return CreateOver(std::move(batch), backCover);
}

DownloadIndicator* DownloadIndicator::Create(bool backCover) {
    DownloadIndicator* indicator = CreateView<DownloadIndicator>(BundlePath, TemplatePath);
    if (!indicator) return nullptr;
    indicator->SetBackCoverVisible(backCover);
    // The waiting animation starts at the time the last indicator left behind in OnAfterDisappear,
    // so its motion carries on across indicators.
    if (backCover)
        if (engine::Object* icon = indicator->GetObject().Find("Ref_IconPosition"))
            indicator->waiting_ = GetWaitingAnimationPlacer().Place(*icon, NetworkIndicator::LastAnimationTime());
    return indicator;
}

DownloadIndicator* DownloadIndicator::CreateForRetry(const DownloadIndicator& failed) {
    return CreateOver(failed.batch_, failed.BackCoverVisible());
}

DownloadIndicator* DownloadIndicator::CreateOver(std::shared_ptr<DownloadBatch> batch, bool backCover) {
    DownloadIndicator* indicator = Create(backCover);
    if (!indicator) return nullptr;
    // Set before the move below, which leaves batch empty.
    batch->current = indicator;
    indicator->batch_ = std::move(batch);
    return indicator;
}

void DownloadIndicator::SetSuccessAction(Action action) {
    if (!batch_) return;
    // Stored in the shared table, so the action also serves every retry of this batch.
    batch_->handlers[DownloadErrorCode::None] = std::move(action);
}

float DownloadIndicator::GetProgress() const {
    if (!batch_ || batch_->requests.empty()) return 0;
    // Arrive has already turned rejected files into 400, so they do not count: 3 accepted files of
    // 5 requests give 0.6.
    const auto accepted = std::count_if(responses_.begin(), responses_.end(),
                                        [](const Answer& answer) { return Is2xx(answer.status); });
    return static_cast<float>(accepted) / static_cast<float>(batch_->requests.size());
}

std::function<void()> DownloadIndicator::RetryAction() const {
    // Captures the batch and not this indicator, which may be gone by the time the player chooses
    // to retry.
    return [batch = batch_, backCover = BackCoverVisible()] {
        if (!batch) return;
        DownloadIndicator* retry = CreateOver(batch, backCover);
        if (!retry) {
            DownloadErrorHandlingMethods::OnIndicatorMissing();
            return;
        }
        retry->Appear();
    };
}

void DownloadIndicator::OnAfterAppear() {
    if (batch_) StartEnumerator(Connect());
}

engine::Routine DownloadIndicator::Connect() {
    const int64_t freeMegabytes = Tessera::Platform::GetDiskFreeSpace() / 1024;
    if (freeMegabytes < RequiredFreeMegabytes) {
        GetRequestPopups().OpenMessage({PopupWindow::Middle, "StorageShortage", false, {}}, [](OpenedPopup& popup) {
            GetResultScreens().NextSceneTitle();
            popup.Close();
        });
        // Nothing is sent; the switch to the title scene ends the download.
        co_await engine::WaitUntil{[] { return false; }};
    }
    // Tells OnDestroy that there may be transfers to cancel; it stays false when storage is short.
    sent_ = true;
    engine::Ref<DownloadIndicator> self = this;
    for (std::size_t index = 0; index < batch_->requests.size(); ++index) {
        const std::shared_ptr<HTTPRequest>& request = batch_->requests[index];
        if (!request) {
            // A missing request is answered on the spot. Otherwise there would be fewer answers
            // than requests and the wait below would never end.
            Arrive(index, NoAnswer, "the URL names no file of the cache folder", true);
            continue;
        }
        // The requests belong to the batch and can outlive this view, hence the tested reference.
        // The handlers are set on each run because the previous indicator detached its own.
        request->SetResponseHandler([self, index](HTTPRequest&, const HTTPResponse& response) {
            if (self) self->Arrive(index, static_cast<int32_t>(response.Status()), response.ErrorText(), false);
        });
        request->SetErrorHandler([self, index](HTTPRequest&, const HTTPResponse& response) {
            if (self) self->Arrive(index, static_cast<int32_t>(response.Status()), response.ErrorText(), true);
        });
        request->Send();
    }
    co_await engine::WaitUntil{[this] { return responses_.size() >= batch_->requests.size(); }};
    // The result is not judged here: OnAfterDisappear does that once the view has left the screen.
    Disappear();
}

void DownloadIndicator::Arrive(std::size_t index, int32_t status, std::string errorText, bool throughErrorHandler) {
    if (Is2xx(status)) {
        // Not null when the status is 2xx, since missing requests arrive with NoAnswer.
        const std::shared_ptr<HTTPRequest>& request = batch_->requests[index];
        // The transport reports a cut-off transfer to the error handler with its 2xx status; and a
        // complete transfer may still carry other bytes than the list promised.
        const bool complete = !throughErrorHandler && (!batch_->check || batch_->check(index, request->FileName()));
        if (!complete) {
            // Removed so that no partial or wrong file stays in the cache under a valid hash.
            if (request) RemoveFile(request->FileName());
            status = NoAnswer;
            if (errorText.empty()) errorText = "the file does not match its list entry";
        }
    }
    // Answers are stored in order of arrival, not by index; the code that reads them only counts
    // and tests them.
    responses_.push_back({status, std::move(errorText)});
}

void DownloadIndicator::DetachHandlers() {
    if (!batch_) return;
    for (const auto& request : batch_->requests) {
        if (!request) continue;
        request->SetResponseHandler({});
        request->SetErrorHandler({});
    }
}

void DownloadIndicator::OnAfterDisappear() {
    if (waiting_)
        if (const auto next = waiting_->NextMotionTime()) NetworkIndicator::SetLastAnimationTime(*next);
    // Detaching comes first because the requests are shared with a retry. If a handler started
    // one, detaching afterwards would strip the new indicator's handlers.
    DetachHandlers();
    Evaluate();
}

void DownloadIndicator::Evaluate() {
    if (!batch_ || evaluated_) return;
    // Lets the handler run at most once for each indicator, and tells OnDestroy that the batch was
    // not abandoned.
    evaluated_ = true;
    const auto any = [this](auto test) { return std::any_of(responses_.begin(), responses_.end(), test); };
    // The order of the tests is the priority: one 408 outranks any 400, and a 400 outranks other
    // failures. Statuses 200, 404 and 400 give BadRequest; 200 and 404 give
    // HttpStatusCodeIsNot2xx.
    if (any([](const Answer& answer) { return answer.status == 408; })) {
        errorCode_ = DownloadErrorCode::Timeout;
    } else if (any([](const Answer& answer) { return answer.status == NoAnswer; })) {
        errorCode_ = DownloadErrorCode::BadRequest;
    } else if (any([](const Answer& answer) { return !Is2xx(answer.status); })) {
        for (const Answer& answer : responses_)
            engine::Log(engine::LogLevel::Debug, "HTTP STATUS:" + std::to_string(answer.status) + " " + answer.errorText);
        errorCode_ = DownloadErrorCode::HttpStatusCodeIsNot2xx;
    }
    // A copy: the table is shared with a retry indicator that the handler may make. A code whose
    // entry holds no action is handled as one without entry.
    const auto handlerOf = [&handlers = batch_->handlers](DownloadErrorCode code) {
        const auto found = handlers.find(code);
        return found == handlers.end() ? Action{} : found->second;
    };
    Action action = handlerOf(errorCode_);
    if (!action) action = handlerOf(DownloadErrorCode::UnknownError);
    if (action) action(*this);
}

void DownloadIndicator::OnDestroy() {
    // Abandoned before its answers were in (the scene switched away): nothing may call back into a
    // gone view, and the transfers are no longer wanted.
    if (batch_ && !evaluated_) {
        // Detached before cancelling, so that an answer caused by the cancellation cannot reach
        // Arrive.
        DetachHandlers();
        if (sent_)
            for (const auto& request : batch_->requests)
                if (request) request->Cancel();
    }
    PopupBase::OnDestroy();
}
