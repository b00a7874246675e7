#include "sdk/core/ActionQueue.h"

#include "LogRecorder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Tessera::ActionQueue;

struct ActionQueueTest : sdk_core_test::RecordedLog {
    ActionQueue queue;
    std::vector<std::string> ran;
    std::vector<std::string> failures;
    ActionQueue::ExceptionCallback collect = [this](const std::exception& e) { failures.push_back(e.what()); };
};

TEST_F(ActionQueueTest, ProcessAllRunsTheWaitingBatchAndLeavesWhatItEnqueuesForNextTime) {
    queue.Enqueue([this] {
        ran.push_back("a");
        queue.Enqueue([this] { ran.push_back("c"); });
    });
    queue.Enqueue([this] { ran.push_back("b"); });
    queue.ProcessAll(collect);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(queue.Count(), 1);
    queue.ProcessAll(collect);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(ActionQueueTest, AFailingActionGoesToTheCallbackAndTheNextOneStillRuns) {
    queue.Enqueue([] { throw std::runtime_error("boom"); });
    queue.Enqueue([this] { ran.push_back("after"); });
    queue.ProcessAll(collect);
    EXPECT_EQ(failures, std::vector<std::string>{"boom"});
    EXPECT_EQ(ran, std::vector<std::string>{"after"});
}

TEST_F(ActionQueueTest, WithoutACallbackFailuresAreLoggedAsErrors) {
    queue.Enqueue([] { throw std::runtime_error("boom"); });
    queue.Process();
    const auto reports = recorder->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].CallerName(), "Tessera.ActionQueue");
    EXPECT_EQ(reports[0].Message(), "boom");
}

TEST_F(ActionQueueTest, AThrowingCallbackCostsNoOtherActionItsTurn) {
    queue.Enqueue([] { throw std::runtime_error("first"); });
    queue.Enqueue([this] { ran.push_back("second"); });
    queue.ProcessAll([](const std::exception&) { throw std::logic_error("callback"); });
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

TEST_F(ActionQueueTest, ProcessRunsOneAndEmptyActionsAreIgnored) {
    queue.Enqueue({});
    queue.Enqueue([this] { ran.push_back("a"); });
    queue.Enqueue([this] { ran.push_back("b"); });
    queue.Process(collect);
    EXPECT_EQ(ran, std::vector<std::string>{"a"});
    EXPECT_EQ(queue.Count(), 1);
}

TEST_F(ActionQueueTest, ProcessWhileWithNoTimeRunsNothing) {
    queue.Enqueue([this] { ran.push_back("a"); });
    queue.ProcessWhile(0, collect);
    EXPECT_TRUE(ran.empty());
}

TEST_F(ActionQueueTest, ProcessWhileWithTimeEmptiesTheQueueIncludingWhatActionsEnqueue) {
    queue.Enqueue([this] {
        ran.push_back("a");
        queue.Enqueue([this] { ran.push_back("b"); });
    });
    queue.ProcessWhile(60000, collect);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(queue.Count(), 0);
}

}  // namespace
