// The story view's control giving the hub back when it goes: a view that goes after another one took
// the hub over leaves the newer view's parts in place.
#include "scenario/ScenarioControl.h"

#include "ScenarioFixture.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "scenario/ScenarioUtility.h"
#include "scenario/UnitNameControl.h"
#include "scenario/actions/BgAction.h"
#include "state/session/TemporaryData.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ScenarioControlTest : public testing::Test {
protected:
    void SetUp() override { TemporaryData::Reset(); }
    void TearDown() override { TemporaryData::Reset(); }

    /// A view root with its control and its background handler and a layer child, started so that
    /// it has taken the hub.
    engine::Object& View(const std::string& name) {
        engine::Object& view = test_.Create(name);
        view.AddComponent<ScenarioControl>();
        view.AddComponent<ScenarioScript::BgAction>();
        test_.Step();
        return view;
    }

    scenario_testing::HubReset reset_;
    testing_support::TestRuntime test_;
};

TEST_F(ScenarioControlTest, AViewThatGoesLateLeavesTheHubToTheViewThatTookItOver) {
    ScenarioUtility& hub = ScenarioUtility::Instance();
    engine::Object& first = View("AvgFirst");
    EXPECT_EQ(hub.BackgraoundAction.Get(), first.GetComponent<ScenarioScript::BgAction>());
    const std::shared_ptr<UnitNameControl> firstNames = hub.UNameControl;
    ASSERT_NE(firstNames, nullptr);

    engine::Object& second = View("AvgSecond");
    const auto* secondBackground = second.GetComponent<ScenarioScript::BgAction>();
    const std::shared_ptr<UnitNameControl> secondNames = hub.UNameControl;
    ASSERT_NE(secondNames, firstNames);
    hub.ParentBgBack = second.CreateChild("BgBack");

    test_.runtime.DestroyImmediate(first);
    EXPECT_EQ(hub.BackgraoundAction.Get(), secondBackground);
    EXPECT_EQ(hub.UNameControl, secondNames);
    EXPECT_NE(hub.ParentBgBack.Get(), nullptr);

    test_.runtime.DestroyImmediate(second);
    EXPECT_FALSE(hub.BackgraoundAction);
    EXPECT_EQ(hub.UNameControl, nullptr) << "its own label table goes with it";
    EXPECT_FALSE(hub.ParentBgBack);
}

}  // namespace
