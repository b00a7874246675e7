#pragma once
// A log handler that keeps every report it receives, and a fixture base that installs it alone.

#include "sdk/core/ILoggerHandler.h"
#include "sdk/core/Logger.h"
#include "sdk/core/LoggerReport.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sdk_core_test {

class LogRecorder final : public Tessera::ILoggerHandler {
public:
    void HandleLog(const Tessera::LoggerReport& report) override {
        std::lock_guard lock(mutex_);
        reports_.push_back(report);
    }
    std::vector<Tessera::LoggerReport> Reports() const {
        std::lock_guard lock(mutex_);
        return reports_;
    }
    std::vector<std::string> Messages(Tessera::LogLevel level) const {
        std::vector<std::string> messages;
        for (const auto& report : Reports())
            if (report.GetLogLevel() == level) messages.push_back(report.Message());
        return messages;
    }
    std::size_t Count() const { return Reports().size(); }

private:
    mutable std::mutex mutex_;
    std::vector<Tessera::LoggerReport> reports_;
};

/// Bootstraps the logger, then leaves only a recorder registered, with every level passing.
struct RecordedLog : testing::Test {
    void SetUp() override {
        Tessera::Logger::Reset();
        Tessera::Logger::RemoveAllHandlers();
        Tessera::Logger::SetLogLevel(Tessera::LogLevel::All);
        Tessera::Logger::AddHandler(recorder);
    }
    void TearDown() override { Tessera::Logger::Reset(); }

    std::shared_ptr<LogRecorder> recorder = std::make_shared<LogRecorder>();
};

}  // namespace sdk_core_test
