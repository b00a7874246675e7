/*
 * Buffers log reports in a shared sink and turns touches into showing, hiding and scrolling.
 * StartLog registers the sink, not the component, with the logger; reports then enter under the
 * sink's own mutex, and Reports copies them out. A second mutex guards the pointer to the single
 * component, which Instance creates and both OnDestroy and the destructor clear.
 */
#include "sdk/core/GuiLogHandler.h"

#include "engine/Input.h"
#include "engine/InputServices.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "sdk/core/BuildConfiguration.h"
#include "sdk/core/Logger.h"
#include "sdk/core/LoggerReport.h"
#include "sdk/storage/InvalidOperationException.h"

#include <deque>
#include <mutex>

namespace Tessera {

// The registered handler: shared with the logger's snapshots, so a report arriving on another thread
// while the component goes away still has somewhere to land.
class GuiLogHandler::Sink final : public ILoggerHandler {
public:
    void HandleLog(const LoggerReport& report) override {
        std::lock_guard lock(mutex_);
        reports_.push_back(report);
        Trim();
    }
    void SetLogSize(int32_t size) {
        std::lock_guard lock(mutex_);
        logSize_ = size;
        Trim();
    }
    std::vector<LoggerReport> NewestFirst() const {
        std::lock_guard lock(mutex_);
        // Copies the reports while locked, so the caller can walk the result without blocking
        // logging threads.
        return {reports_.rbegin(), reports_.rend()};
    }

private:
    // Callers must already hold mutex_; it is not recursive, so locking again here would deadlock.
    void Trim() {
        while (reports_.size() > static_cast<std::size_t>(logSize_)) reports_.pop_front();
    }

    mutable std::mutex mutex_;
    std::deque<LoggerReport> reports_;
    int32_t logSize_ = DefaultLogSize;
};

namespace {

std::mutex lockObject;
GuiLogHandler* instance = nullptr;

}  // namespace

GuiLogHandler::GuiLogHandler() : sink_(std::make_shared<Sink>()) {}

GuiLogHandler::~GuiLogHandler() {
    std::lock_guard lock(lockObject);
    if (instance == this) instance = nullptr;
}

GuiLogHandler& GuiLogHandler::Instance() {
    // Held until the component exists, so two callers cannot each create one. The component's
    // constructor therefore must not take lockObject.
    std::lock_guard lock(lockObject);
    if (!instance) {
        engine::Runtime* runtime = engine::Runtime::Current();
        if (!runtime) throw InvalidOperationException("GuiLogHandler needs a running engine.");
        engine::Object& object = runtime->CreateObject(ObjectName);
        runtime->DontDestroyOnLoad(object);
        instance = &object.AddComponent<GuiLogHandler>();
    }
    return *instance;
}

void GuiLogHandler::StartLog(bool ignoreBuildConfiguration) {
    // A refused call leaves the flag false, so a later call that ignores the build can still
    // register. Once registered, further calls do nothing, which avoids adding the sink twice.
    if (!(ignoreBuildConfiguration || DevelopmentBuild) || logHasBeenStarted_) return;
    Logger::AddHandler(sink_);
    logHasBeenStarted_ = true;
}

// A negative size would become huge in Trim's unsigned cast and disable trimming, so it is raised
// to 0, which keeps no reports.
void GuiLogHandler::SetLogSize(int32_t size) { sink_->SetLogSize(size < 0 ? 0 : size); }

void GuiLogHandler::HandleLog(const LoggerReport& report) { sink_->HandleLog(report); }

std::vector<LoggerReport> GuiLogHandler::Reports() const { return sink_->NewestFirst(); }

void GuiLogHandler::Update() {
    const engine::Input& input = GetRuntime().Service<engine::InputServices>().GetInput();
    const auto& touches = input.Touches();
    // Index 2 is the third touch; the size test must come first to keep the access in range.
    const bool thirdJustEnded = touches.size() >= 3 && touches[2].phase == engine::TouchPhase::Ended;
    if (isDisplay_) {
        if (!touches.empty() && touches[0].phase == engine::TouchPhase::Moved) {
            scrollPosition_.x -= touches[0].deltaPosition.x;
            scrollPosition_.y += touches[0].deltaPosition.y;
        }
        // Returning here stops the same lifted finger from reaching Show below, which would undo
        // the Hide at once.
        if (touches.size() >= 3) {
            if (thirdJustEnded) Hide();
            return;
        }
    }
    if (thirdJustEnded) Show();
}

void GuiLogHandler::OnDestroy() {
    // Removes the same shared sink that StartLog registered.
    Logger::RemoveHandler(sink_);
    std::lock_guard lock(lockObject);
    // Cleared only when it still points here, so a replacement component made in the meantime
    // stays registered as the instance.
    if (instance == this) instance = nullptr;
}

}  // namespace Tessera
