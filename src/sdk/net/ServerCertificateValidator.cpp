#include "sdk/net/ServerCertificateValidator.h"

#include "sdk/core/MainThreadDispatcher.h"
#include "sdk/net/CertificateVerifier.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace Tessera::Network {

namespace {

/// The state one check shares with its main-thread step.
struct Verdict {
    std::mutex taskLock;
    std::condition_variable woken;
    std::optional<bool> result;
    bool dropped = false;

    void Set(std::optional<bool> value) {
        std::lock_guard lock(taskLock);
        if (value) result = value;
        else dropped = true;
        woken.notify_all();
    }
};

/// Owned by the queued step only: when the step is destroyed unrun, the waiting thread is released.
class StepTicket {
public:
    explicit StepTicket(std::shared_ptr<Verdict> verdict) : verdict_(std::move(verdict)) {}
    ~StepTicket() { verdict_->Set(std::nullopt); }
    StepTicket(const StepTicket&) = delete;
    StepTicket& operator=(const StepTicket&) = delete;
    Verdict& Get() { return *verdict_; }

private:
    std::shared_ptr<Verdict> verdict_;
};

constexpr auto PollInterval = std::chrono::milliseconds(10);

}  // namespace

ServerCertificateValidator::ServerCertificateValidator() { MainThreadDispatcher::Initialize(); }

bool ServerCertificateValidator::Validate(const ServerCertificateCheck& check) const {
    if (!check.policyErrors) return true;
    auto verdict = std::make_shared<Verdict>();
    try {
        auto ticket = std::make_shared<StepTicket>(verdict);
        MainThreadDispatcher::Send([ticket, chain = check.chain, host = check.host] {
            ticket->Get().Set(CertificateVerifier::Verify(chain, host));
        });
    } catch (...) {
        return false;
    }
    std::unique_lock lock(verdict->taskLock);
    while (!verdict->result && !verdict->dropped) {
        if (check.abandoned && check.abandoned->load()) return false;
        if (std::chrono::steady_clock::now() >= check.deadline) return false;
        verdict->woken.wait_for(lock, PollInterval);
    }
    return verdict->result.value_or(false);
}

}  // namespace Tessera::Network
