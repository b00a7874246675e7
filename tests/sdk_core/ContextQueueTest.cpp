#include "sdk/core/ContextQueue.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class Report final : public Tessera::Context {
public:
    void Execute() override {}
};

class BusyExecutor final : public Tessera::IContextExecutor<Report> {
public:
    bool CanExecute(const Report&) override {
        ++asked;
        return !current;
    }
    void Execute(std::shared_ptr<Report> context) override {
        started.push_back(context->Id());
        current = std::move(context);
    }

    std::shared_ptr<Report> current;
    std::vector<int32_t> started;
    int asked = 0;
};

struct ContextQueueTest : sdk_core_test::RecordedLog {
    BusyExecutor executor;
    Tessera::ContextQueue<Report> queue{executor};
};

TEST_F(ContextQueueTest, StartsNothingWhileTheExecutorIsBusyThenOnePerCallInQueueOrder) {
    executor.current = std::make_shared<Report>();
    std::vector<int32_t> ids;
    for (int i = 0; i < 3; ++i) {
        auto report = std::make_shared<Report>();
        ids.push_back(report->Id());
        queue.Enqueue(report);
    }
    queue.ProcessQueue();
    queue.ProcessQueue();
    EXPECT_TRUE(executor.started.empty());
    for (int i = 0; i < 3; ++i) {
        executor.current.reset();
        queue.ProcessQueue();
        queue.ProcessQueue();  // busy again: the next one waits
    }
    EXPECT_EQ(executor.started, ids);
    EXPECT_EQ(queue.Count(), 0u);
}

TEST_F(ContextQueueTest, AnEmptyQueueAsksTheExecutorNothing) {
    queue.ProcessQueue();
    EXPECT_EQ(executor.asked, 0);
}

TEST_F(ContextQueueTest, EachStartIsLoggedWithTheContextId) {
    auto report = std::make_shared<Report>();
    queue.Enqueue(report);
    queue.ProcessQueue();
    const auto reports = recorder->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].CallerName(), "Tessera.ContextQueue");
    EXPECT_EQ(reports[0].Message(), "Execute context: " + std::to_string(report->Id()));
}

}  // namespace
