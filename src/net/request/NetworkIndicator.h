#pragma once
// One game-server call: a blocking popup that owns one POST, sends it once it has appeared, closes when
// the transfer has finished, and then runs the handler its result code selects.

#include "net/DateTime.h"
#include "net/request/NetworkErrorCode.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class IndicatorPopup;
namespace net::wire {
struct ResponseData;
}  // namespace net::wire
namespace Tessera::Network {
class HTTPRequest;
class HTTPResponse;
}  // namespace Tessera::Network

/// Main thread only. Made by Create, shown by Appear; a shown indicator is kept alive by the frame loop
/// until its handler has run, and afterwards by whoever holds it.
class NetworkIndicator : public std::enable_shared_from_this<NetworkIndicator> {
public:
    using Action = std::function<void(NetworkIndicator&)>;
    struct CodeHash {
        std::size_t operator()(NetworkErrorCode code) const { return std::hash<int32_t>{}(static_cast<int32_t>(code)); }
    };
    using HandlerTable = tsl::ordered_map<NetworkErrorCode, Action, CodeHash>;

    static constexpr const char* DEFAULT_ERROR_MESSAGE = "予期せぬエラーが発生しました。";
    /// "X-OS-TYPE" of this build (Android).
    static constexpr int32_t OsType = 2;
    /// Seconds a sent request may stay unanswered beyond every attempt's time-out before the indicator
    /// gives it up as lost (unscaled frame time).
    static constexpr double LostRequestMarginSeconds = 30;

    /// endPoint is the API path without a leading "/" ("user/login"); requestBody the body record's JSON,
    /// none for an empty body. Throws std::out_of_range for a configured scheme other than http(s).
    static std::shared_ptr<NetworkIndicator> Create(std::string_view endPoint,
                                                    std::optional<std::string> requestBody = std::nullopt);
    /// A new indicator that sends the finished one's request object again, with its handler table.
    static std::shared_ptr<NetworkIndicator> CreateForRetry(const NetworkIndicator& finished);

    /// The handler of code None. Throws std::logic_error, keeping the first, when one is registered.
    void SetSuccessAction(Action action);
    /// Runs first for every result but None; replaces an earlier one.
    void SetErrorAction(Action action);
    /// Shows the popup; the request is sent once it has appeared. Ignored after the first call.
    void Appear();

    /// The payload of a successful envelope; nullptr otherwise.
    const net::wire::ResponseData* ReceivedData() const { return receivedData_.get(); }
    DateTime ReceivedDateTime() const { return receivedDateTime_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    NetworkErrorCode ErrorCode() const { return errorCode_; }
    const std::shared_ptr<Tessera::Network::HTTPRequest>& Request() const { return request_; }
    /// nullptr until the transfer has finished.
    const Tessera::Network::HTTPResponse* Response() const { return response_.get(); }
    const std::optional<std::string>& RequestId() const { return requestId_; }
    HandlerTable& ErrorHandlers() { return *handlers_; }
    /// Whether the handler of the result has run.
    bool Finished() const { return finished_; }
    /// Whether an indicator of the current runtime has been shown and its handler has not run yet.
    static bool AnyShown();

    /// The icon's animation position handed from one indicator to the next (seconds).
    static float LastAnimationTime();
    static void SetLastAnimationTime(float seconds);
    /// Hands the popup's icon position on; the UI-only indicator shares it.
    static void KeepIconTime(const IndicatorPopup& popup);
    /// Tests only: LastAnimationTime back to 0.
    static void Reset();

    /// Once a frame while shown: ends the wait when the transfer has finished or was lost.
    void Step(double unscaledTime);

    NetworkIndicator(const NetworkIndicator&) = delete;
    NetworkIndicator& operator=(const NetworkIndicator&) = delete;
    ~NetworkIndicator();

private:
    enum class Phase { Built, Appearing, Sending, Disappearing, Done };

    NetworkIndicator();
    void OnAfterAppear();
    void Finish(Tessera::Network::HTTPResponse response);
    void OnAfterDisappear();
    double LostAfterSeconds() const;

    std::unique_ptr<IndicatorPopup> popup_;
    std::shared_ptr<Tessera::Network::HTTPRequest> request_;
    std::optional<std::string> requestId_;
    std::shared_ptr<HandlerTable> handlers_;
    Action customErrorAction_;
    std::shared_ptr<const net::wire::ResponseData> receivedData_;
    DateTime receivedDateTime_ = ZeroDateTime();
    std::string errorMessage_;
    NetworkErrorCode errorCode_ = NetworkErrorCode::None;
    std::shared_ptr<Tessera::Network::HTTPResponse> response_;
    std::shared_ptr<Tessera::Network::HTTPResponse> arrived_;  // set by the transfer's handlers
    Phase phase_ = Phase::Built;
    double sentAt_ = -1;
    bool finished_ = false;
};
