/*
 * Checks the request queue of SpriteInstantiator by stepping the test runtime frame by frame. Each
 * request carries a name and a callback; Record supplies a callback that appends the answered name
 * to a shared list, so the list shows both which requests were answered and in what order.
 */
#include "ui/SpriteInstantiator.h"

#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SpriteInstantiatorTest : testing::Test {
    testing_support::TestRuntime test;
    SpriteInstantiator& instantiator = test.Create("SpriteInstantiator").AddComponent<SpriteInstantiator>();
    std::vector<std::string> answered;
    std::function<void(const std::string&)> Record() {
        // Captures the fixture, so the callback must not outlive the test.
        return [this](const std::string& name) { answered.push_back(name); };
    }
};

TEST_F(SpriteInstantiatorTest, RequestsAreAnsweredOnePerFrameOldestFirst) {
    EXPECT_EQ(instantiator.GetState(), SpriteInstantiator::Status::Idling);
    instantiator.SendInstantiateRequest("c10001", Record());
    instantiator.SendInstantiateRequest("c10002", Record());
    EXPECT_EQ(instantiator.GetState(), SpriteInstantiator::Status::Running);
    test.Step();
    EXPECT_EQ(answered, (std::vector<std::string>{"c10001"}));
    EXPECT_EQ(instantiator.GetState(), SpriteInstantiator::Status::Running);
    test.Step();
    EXPECT_EQ(answered, (std::vector<std::string>{"c10001", "c10002"}));
    EXPECT_EQ(instantiator.GetState(), SpriteInstantiator::Status::Idling);
}

TEST_F(SpriteInstantiatorTest, RequestWithoutCallbackIsDroppedInItsFrame) {
    instantiator.SendInstantiateRequest("c10001", {});
    // The second request shows that the one without a callback still uses up a frame: nothing
    // after the first step, c10002 after the second.
    instantiator.SendInstantiateRequest("c10002", Record());
    test.Step();
    EXPECT_TRUE(answered.empty());
    test.Step();
    EXPECT_EQ(answered, (std::vector<std::string>{"c10002"}));
}

}  // namespace
