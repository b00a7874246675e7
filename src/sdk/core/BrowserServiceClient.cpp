#include "sdk/core/BrowserServiceClient.h"

#include "sdk/core/BrowserServiceHttp.h"
#include "sdk/core/UriHelper.h"

namespace Tessera::Web {

BrowserServiceClient::BrowserServiceClient(std::string host, uint16_t port, std::string token)
    : host_(std::move(host)), port_(port), token_(std::move(token)), worker_([this] { Run(); }) {}

BrowserServiceClient::~BrowserServiceClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_one();
    worker_.join();
}

std::shared_ptr<const BrowserServiceClient::Pending> BrowserServiceClient::Request(const std::string& action,
                                                                                   std::optional<Fields> fields,
                                                                                   Digest digest) {
    auto pending = std::make_shared<Pending>();
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(Job{action, std::move(fields), std::move(digest), pending});
    }
    wake_.notify_one();
    return pending;
}

std::string BrowserServiceClient::FormEncoded(const Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += UriHelper::Escape(name) + "=" + UriHelper::Escape(value);
    }
    return body;
}

void BrowserServiceClient::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Perform(job);
        job.pending->done_.store(true, std::memory_order_release);
    }
}

void BrowserServiceClient::Perform(const Job& job) const {
    const std::optional<std::string> body = job.fields ? std::optional(FormEncoded(*job.fields)) : std::nullopt;
    auto answer = BrowserServiceHttp::Exchange(host_, port_, "/" + job.action, body, TimeoutMs);
    if (!answer || answer->status != 200) return;
    // Anything else listening on the port cannot know the token the service was started with.
    if (answer->Header(TokenHeader) != token_) {
        job.pending->rejected_ = true;
        return;
    }
    job.pending->body_ = std::move(answer->body);
    if (job.digest) job.digest(job.pending->body_);
}

}  // namespace Tessera::Web
