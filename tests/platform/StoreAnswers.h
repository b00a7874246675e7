#pragma once
// A store listener that keeps every answer it was given, as "<callback> <code>" or "<callback>"
// with the text apart, and the thread each came on.

#include "platform/BillingListener.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform_tests {

class StoreAnswers final : public platform::BillingListener {
public:
    struct Answer {
        std::string callback;  ///< the callback, with the response code of a failure
        std::string text;      ///< the JSON text, or the failure's message
        std::thread::id thread;
    };

    void setupSucceeded() override { Keep("setupSucceeded", ""); }
    void setupFailed(std::int32_t response, const std::string& message) override { Failed("setupFailed", response, message); }
    void queryInventorySucceeded(const std::string& json) override { Keep("queryInventorySucceeded", json); }
    void queryInventoryFailed(std::int32_t response, const std::string& message) override {
        Failed("queryInventoryFailed", response, message);
    }
    void purchaseSucceeded(const std::string& json) override { Keep("purchaseSucceeded", json); }
    void purchaseFailed(std::int32_t response, const std::string& message) override {
        Failed("purchaseFailed", response, message);
    }
    void consumeSucceeded(const std::string& json) override { Keep("consumeSucceeded", json); }
    void consumeFailed(std::int32_t response, const std::string& message) override {
        Failed("consumeFailed", response, message);
    }

    std::vector<Answer> Answers() const {
        std::lock_guard lock(mutex_);
        return answers_;
    }
    /// The callbacks alone, in order.
    std::vector<std::string> Callbacks() const {
        std::vector<std::string> callbacks;
        for (const Answer& answer : Answers()) callbacks.push_back(answer.callback);
        return callbacks;
    }
    /// The text of the last answer.
    std::string LastText() const {
        const auto answers = Answers();
        return answers.empty() ? std::string() : answers.back().text;
    }

private:
    void Failed(const char* callback, std::int32_t response, const std::string& message) {
        Keep(std::string(callback) + " " + std::to_string(response), message);
    }
    void Keep(std::string callback, std::string text) {
        std::lock_guard lock(mutex_);
        answers_.push_back({std::move(callback), std::move(text), std::this_thread::get_id()});
    }

    mutable std::mutex mutex_;
    std::vector<Answer> answers_;
};

}  // namespace platform_tests
