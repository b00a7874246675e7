#include "sdk/core/ActionQueue.h"

#include "engine/Log.h"
#include "sdk/core/Logger.h"

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tessera {

const ActionQueue::ExceptionCallback ActionQueue::DefaultExceptionCallback = [](const std::exception& e) {
    static const std::shared_ptr<ILogger> logger = Logger::Get<ActionQueue>();
    logger->Error(FormatArg(e), {});
};

int32_t ActionQueue::Count() const {
    std::shared_lock lock(queueLock_);
    return static_cast<int32_t>(waitings_.size());
}

void ActionQueue::Enqueue(Action action) {
    if (!action) return;
    std::unique_lock lock(queueLock_);
    waitings_.push_back(std::move(action));
}

void ActionQueue::Process(const ExceptionCallback& exceptionCallback) {
    Action action;
    {
        std::unique_lock lock(queueLock_);
        if (waitings_.empty()) return;
        action = std::move(waitings_.front());
        waitings_.erase(waitings_.begin());
    }
    Run(action, exceptionCallback);
}

void ActionQueue::ProcessAll(const ExceptionCallback& exceptionCallback) {
    const std::vector<Action> batch = TakeAll();
    for (const Action& action : batch) Run(action, exceptionCallback);
}

void ActionQueue::ProcessWhile(uint32_t milliSeconds, const ExceptionCallback& exceptionCallback) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliSeconds);
    if (Count() < 1) return;
    do {
        if (deadline <= std::chrono::steady_clock::now()) return;
        Process(exceptionCallback);
    } while (Count() >= 1);
}

std::vector<ActionQueue::Action> ActionQueue::TakeAll() {
    std::vector<Action> batch;
    std::unique_lock lock(queueLock_);
    batch.swap(waitings_);
    return batch;
}

void ActionQueue::Run(const Action& action, const ExceptionCallback& exceptionCallback) {
    const ExceptionCallback& report = exceptionCallback ? exceptionCallback : DefaultExceptionCallback;
    // A throwing callback must not cost the rest of the batch its turn.
    const auto deliver = [&report](const std::exception& e) {
        try {
            report(e);
        } catch (const std::exception& failure) {
            engine::Log(engine::LogLevel::Error, std::string("exception callback failed: ") + failure.what());
        } catch (...) {
            engine::Log(engine::LogLevel::Error, "exception callback failed");
        }
    };
    try {
        action();
    } catch (const std::exception& e) {
        deliver(e);
    } catch (...) {
        deliver(std::runtime_error("unknown exception"));
    }
}

}  // namespace Tessera
