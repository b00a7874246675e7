/*
 * Checks the service that tells joined pages about a lock change. Each test page writes its
 * object's name into one record shared through the fixture, so the record's order is the order of
 * telling, and a page's callback can change the list in the middle of a refresh.
 */
#include "roster/detail/LockRefreshPages.h"

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

/// A page that writes its name into the shared record when told, and may act then.
class RecordingLockPage final : public engine::Component {
public:
    // The name is recorded before the callback runs, so the record shows this page even when the
    // callback alters the list.
    void LockRefresh() {
        told->push_back(GetObject().Name());
        if (onRefresh) onRefresh();
    }
    // Must be set before the first refresh, since it is used without a check; the fixture's Page
    // does so.
    std::vector<std::string>* told = nullptr;
    std::function<void()> onRefresh;
};

struct LockRefreshPagesTest : testing::Test {
    RecordingLockPage& Page(const std::string& name) {
        auto& page = test.Create(name).AddComponent<RecordingLockPage>();
        page.told = &told;
        return page;
    }
    LockRefreshPages& Pages() { return test.runtime.Service<LockRefreshPages>(); }

    testing_support::TestRuntime test;
    std::vector<std::string> told;
};

TEST_F(LockRefreshPagesTest, EachPageStillThereIsToldOnceAChangeInTheOrderTheyJoined) {
    auto& sell = Page("Sell");
    auto& material = Page("Material");
    auto& exchange = Page("Exchange");
    Pages().Join(sell);
    Pages().Join(material);
    Pages().Join(exchange);
    // Sell joins again after Exchange, yet is expected first: a repeated join keeps the earlier
    // place.
    Pages().Join(sell);
    // Material is destroyed without leaving, so the service itself has to notice that it is gone;
    // the count afterwards is 2.
    test.runtime.DestroyImmediate(material.GetObject());
    Pages().LockRefresh();
    EXPECT_EQ(told, (std::vector<std::string>{"Sell", "Exchange"})) << "joining twice is one entry; gone is not told";
    EXPECT_EQ(Pages().Count(), 2u);
    Pages().Leave(sell);
    Pages().LockRefresh();
    EXPECT_EQ(told, (std::vector<std::string>{"Sell", "Exchange", "Exchange"}));
}

TEST_F(LockRefreshPagesTest, APageMayLeaveOrLetAnotherJoinWhileItIsTold) {
    auto& first = Page("First");
    auto& second = Page("Second");
    auto& third = Page("Third");
    Pages().Join(first);
    Pages().Join(second);
    // Runs while the refresh is still going through the list: Second leaves before its turn, and
    // Third joins too late for this round.
    first.onRefresh = [&] {
        Pages().Leave(second);
        Pages().Join(third);
        first.onRefresh = {};
    };
    Pages().LockRefresh();
    EXPECT_EQ(told, std::vector<std::string>{"First"}) << "the page that left is not told, the one that joined waits";
    told.clear();
    Pages().LockRefresh();
    EXPECT_EQ(told, (std::vector<std::string>{"First", "Third"}));
}

TEST_F(LockRefreshPagesTest, WithoutPagesAChangeTellsNobody) {
    Pages().LockRefresh();
    EXPECT_EQ(Pages().Count(), 0u);
    EXPECT_TRUE(told.empty());
}

}  // namespace
