#include "SoakCallLog.h"

#include <utility>

namespace app_test {
namespace {

constexpr std::string_view AnswerIdLine = "[response]X-REQUEST-ID:";
constexpr std::string_view AnswerLine = "[response]Body:";

}  // namespace

void SoakCallLog::Take(engine::LogLevel level, std::string_view line) {
    std::lock_guard lock(mutex_);
    if (level == engine::LogLevel::Error) {
        // The lines before an error tell where it came from.
        std::string context(line);
        for (auto before = recent_.rbegin(); before != recent_.rend() && before - recent_.rbegin() < 8; ++before)
            context += "\n      after: " + *before;
        errors_.push_back(std::move(context));
    }
    recent_.emplace_back(line.substr(0, 400));
    if (recent_.size() > RecentLines) recent_.pop_front();
    // The request indicator names the call before its answer's body: calls may overlap, so that the
    // answer is not always the one of the call sent last.
    if (line.starts_with(AnswerIdLine)) {
        answering_ = std::string(line.substr(AnswerIdLine.size()));
        return;
    }
    if (line.starts_with(AnswerLine) && answering_) {
        const nlohmann::json envelope = nlohmann::json::parse(line.substr(AnswerLine.size()), nullptr, false);
        if (envelope.is_object()) answers_[*answering_] = envelope;
        answering_.reset();
    }
}

std::map<std::string, nlohmann::json> SoakCallLog::TakeAnswers() {
    std::lock_guard lock(mutex_);
    return std::exchange(answers_, {});
}

std::vector<std::string> SoakCallLog::TakeErrors() {
    std::lock_guard lock(mutex_);
    return std::exchange(errors_, {});
}

std::vector<std::string> SoakCallLog::Recent() const {
    std::lock_guard lock(mutex_);
    return {recent_.begin(), recent_.end()};
}

}  // namespace app_test
