#pragma once
// Stands in for the description popups while it lives: records the descriptions opened and keeps the
// last end action, which the test runs to close the popup.

#include "shell/DescriptionOfFunctionPopups.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace testing_support {

class RecordedDescriptionPopups final : public DescriptionOfFunctionPopups {
public:
    RecordedDescriptionPopups() { SetDescriptionOfFunctionPopups(this); }
    ~RecordedDescriptionPopups() override { SetDescriptionOfFunctionPopups(nullptr); }
    void Open(DescriptionOfFunctionType id, std::function<void()> endAction) override {
        opened.push_back(static_cast<int32_t>(id));
        pendingEnd = std::move(endAction);
    }
    std::vector<int32_t> opened;
    std::function<void()> pendingEnd;
};

}  // namespace testing_support
