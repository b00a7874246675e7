#pragma once
// Collects the storage classes' log lines for a test.

#include "sdk/storage/StorageLog.h"

#include <mutex>
#include <string>
#include <vector>

class StorageLogCapture {
public:
    struct Line {
        std::string logger;
        Tessera::StorageLogLevel level;
        std::string text;
    };

    StorageLogCapture() {
        Tessera::StorageLog::SetHandler([this](const std::string& logger, Tessera::StorageLogLevel level, const std::string& text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({logger, level, text});
        });
    }
    ~StorageLogCapture() { Tessera::StorageLog::SetHandler(nullptr); }

    std::vector<Line> Lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    /// The texts only.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : Lines()) texts.push_back(line.text);
        return texts;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};
