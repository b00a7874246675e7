/*
 * Replaces four interfaces of the request code with recorders that finish their work
 * synchronously, so a test needs no real popup, screen or clock. Constructing RecordingSeams
 * registers the recorders and destroying it unregisters them. Most calls append a line to one
 * shared list of steps, which lets a test check the order across different seams. Indicator views
 * and opened messages are kept in records of their own, and a test answers the latest message
 * through PressOk.
 */
#pragma once
// Stand-ins for the shell's popups, the later screens and the application clock that record what
// the request road asks of them.

#include "net/request/NoticeTargets.h"
#include "net/request/RequestClock.h"
#include "net/request/RequestPopups.h"
#include "net/request/ResultScreens.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace net_request_test {

using Steps = std::vector<std::string>;

/// Indicator views that appear and disappear at once and keep an icon time that moves by 0.5 s a view.
struct RecordedIndicators {
    int created = 0;
    int disappearCalls = 0;
    std::vector<float> startTimes;
};

// Writes into a record owned by RecordingPopups, which must outlive the view; the counts therefore
// remain readable after the view is destroyed.
class RecordingIndicatorPopup final : public IndicatorPopup {
public:
    explicit RecordingIndicatorPopup(RecordedIndicators& record) : record_(record) {}
    void SetIconMotionTime(float seconds) override {
        time_ = seconds;
        record_.startTimes.push_back(seconds);
    }
    std::optional<float> NextIconMotionTime() const override { return time_ + 0.5f; }
    // Each call is counted, but the callback runs on the first one only, before this method
    // returns. The flag is set ahead of the callback so that a nested Disappear cannot run it
    // again. The callback must not be empty.
    void Disappear(std::function<void()> afterDisappear) override {
        ++record_.disappearCalls;
        if (!gone_) {
            gone_ = true;
            afterDisappear();
        }
    }

private:
    RecordedIndicators& record_;
    float time_ = 0;
    bool gone_ = false;
};

// With retry set, retryAction is the button's action and ok stays empty; otherwise ok is used and
// may be empty, for a message without an action.
struct OpenedMessage {
    MessagePopup popup;
    RequestPopups::Action ok;
    bool retry = false;
    std::function<void()> retryAction;
};

// Also plays the opened popup, so an OK action receives this same object and its Close lands in
// the same steps.
class RecordingPopups final : public RequestPopups, public OpenedPopup {
public:
    std::unique_ptr<IndicatorPopup> CreateIndicator() override {
        ++indicators.created;
        return std::make_unique<RecordingIndicatorPopup>(indicators);
    }
    void OpenMessage(const MessagePopup& popup, Action ok) override {
        opened.push_back({popup, std::move(ok), false, {}});
    }
    void OpenRetry(bool errorRoot, std::function<void()> retry) override {
        opened.push_back({{PopupWindow::Small, "SystemErrorRetry", errorRoot, {}}, {}, true, std::move(retry)});
    }
    /// The button of the last popup: OK, or Yes of the retry popup.
    void PressOk() {
        // Copied because the action may open another popup, and the growing vector would
        // invalidate a reference to its last element. At least one popup must have been opened
        // before.
        OpenedMessage last = opened.back();
        if (last.retry) {
            // A retry popup records its closing here, before the action; an OK action gets the
            // popup and closes it itself.
            steps.push_back("Close");
            last.retryAction();
        } else if (last.ok) {
            last.ok(*this);
        }
    }
    void Close(std::function<void()> afterGone) override {
        steps.push_back("Close");
        if (afterGone) afterGone();
    }

    RecordedIndicators indicators;
    std::vector<OpenedMessage> opened;
    Steps& steps;
    explicit RecordingPopups(Steps& shared) : steps(shared) {}
};

class RecordingScreens final : public ResultScreens {
public:
    explicit RecordingScreens(Steps& shared) : steps(shared) {}
    int32_t ActiveScene() const override { return scene; }
    void NextSceneTitle() override { steps.push_back("NextSceneTitle"); }
    void PlayTitleReturn() override { steps.push_back("PlayTitleReturn"); }
    void OpenInformation(const std::string& link) override { steps.push_back("OpenInformation(" + link + ")"); }
    void OpenMarketPage() override { steps.push_back("OpenMarketPage"); }
    void JumpBattleToNextScene() override { steps.push_back("JumpBattleToNextScene"); }
    void CloseQuestEntryFormAndEndEpisode() override { steps.push_back("CloseQuestEntryFormAndEndEpisode"); }
    void OpenLackOfQuestStartAp() override { steps.push_back("OpenLackOfQuestStartAp"); }
    void CloseExchangeConfirmAndRefreshList() override { steps.push_back("CloseExchangeConfirmAndRefreshList"); }
    void OnOutsidePeriodError() override { steps.push_back("OnOutsidePeriodError"); }

    int32_t scene = 4;  // the home scene: none the handlers single out
    Steps& steps;
};

class ManualRequestClock final : public RequestClock {
public:
    explicit ManualRequestClock(Steps& shared) : steps(shared) {}
    DateTime GetApplicationTime() const override { return now ? *now : RequestClock::GetApplicationTime(); }
    void ResetApplicationTime() override { steps.push_back("ResetApplicationTime"); }

    std::optional<DateTime> now;
    Steps& steps;
};

class RecordingNoticeTargets final : public NoticeTargets {
public:
    explicit RecordingNoticeTargets(Steps& shared) : steps(shared) {}
    void OverwriteNotReceivedPresentList(const net::wire::List<net::wire::UserPresent>& presents) override {
        // Only the number of presents is kept: a list of three gives
        // "OverwriteNotReceivedPresentList(3)".
        steps.push_back("OverwriteNotReceivedPresentList(" + std::to_string(presents.size()) + ")");
    }
    std::vector<ExchangeRow> ExchangeRows() const override { return rows; }
    bool IsOpenExchange(int32_t exchangeId) const override {
        return std::find(open.begin(), open.end(), exchangeId) != open.end();
    }

    std::vector<ExchangeRow> rows;
    std::vector<int32_t> open;
    Steps& steps;
};

/// Registers every stand-in for one test and restores the defaults after it.
struct RecordingSeams {
    RecordingSeams() {
        SetRequestPopups(&popups);
        SetResultScreens(&screens);
        SetRequestClock(&clock);
        SetNoticeTargets(&notices);
    }
    // Runs before the members are destroyed, so no registered pointer outlives its recorder.
    ~RecordingSeams() {
        SetRequestPopups(nullptr);
        SetResultScreens(nullptr);
        SetRequestClock(nullptr);
        SetNoticeTargets(nullptr);
    }
    // The registered pointers name this object's own members, and destroying a copy would
    // unregister them.
    RecordingSeams(const RecordingSeams&) = delete;
    RecordingSeams& operator=(const RecordingSeams&) = delete;

    // Must stay the first member: the recorders below bind a reference to it, and members are
    // built in declaration order and destroyed in reverse.
    Steps steps;
    RecordingPopups popups{steps};
    RecordingScreens screens{steps};
    ManualRequestClock clock{steps};
    RecordingNoticeTargets notices{steps};
};

}  // namespace net_request_test
