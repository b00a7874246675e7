// The per-frame and late steps by execution order, then creation order.

#include "engine/Clock.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Points at the running fixture's log, so that probes can record their turns without being handed
// it. The fixture sets it in SetUp and clears it in TearDown; a probe may step only between the
// two, since Update writes through it unchecked.
std::vector<std::string>* executionOrderLog = nullptr;

class ExecutionOrderProbe : public engine::Component {
public:
    std::string name;
    int order = 0;
    bool destroyOther = false;
    engine::Ref<engine::Object> other;

    int ExecutionOrder() const override { return order; }

protected:
    void Update() override {
        executionOrderLog->push_back("u" + name);
        // Comes after the probe's own entry is logged, so its turn shows even in the frame in
        // which it destroys the other object.
        if (destroyOther && other) GetRuntime().DestroyImmediate(*other);
    }
    void LateUpdate() override { executionOrderLog->push_back("l" + name); }
};

}  // namespace

struct ExecutionOrderFixture : testing::Test {
    ExecutionOrderProbe& Add(const std::string& name, int order) {
        auto& probe = runtime.CreateObject(name).AddComponent<ExecutionOrderProbe>();
        // The name and order are set once the component is already attached with order 0, so the
        // tests rely on the runtime reading ExecutionOrder after AddComponent returns.
        probe.name = name;
        probe.order = order;
        return probe;
    }
    void SetUp() override { executionOrderLog = &log; }
    void TearDown() override { executionOrderLog = nullptr; }

    std::vector<std::string> log;
    engine::ManualClock clock;
    engine::Runtime runtime{clock, engine::NullRenderer::Instance()};
};

TEST_F(ExecutionOrderFixture, LowerOrdersFirstThenCreationOrder) {
    Add("a", 0);
    Add("b", 5);
    Add("c", -3);
    Add("d", 0);
    Add("e", -3);
    runtime.Step();
    // Order -3 gives c, e; order 0 gives a, d; order 5 gives b. The whole update pass ends before
    // the late pass begins.
    EXPECT_EQ(log, (std::vector<std::string>{"uc", "ue", "ua", "ud", "ub", "lc", "le", "la", "ld", "lb"}));
}

TEST_F(ExecutionOrderFixture, WithoutOrdersCreationOrder) {
    Add("a", 0);
    Add("b", 0);
    runtime.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"ua", "ub", "la", "lb"}));
}

TEST_F(ExecutionOrderFixture, AComponentDestroyedDuringThePassIsSkipped) {
    auto& first = Add("a", -1);
    Add("b", 0);
    first.destroyOther = true;
    first.other = runtime.Find("b");
    runtime.Step();
    runtime.Step();
    // At order -1, a runs first and destroys b before b's turn in the same pass, so not even the
    // first frame has a "ub".
    EXPECT_EQ(log, (std::vector<std::string>{"ua", "la", "ua", "la"}));
}

TEST_F(ExecutionOrderFixture, AComponentAddedLaterStepsInItsOrderFromTheFrameAfter) {
    Add("a", 0);
    Add("b", 5);
    runtime.Step();
    log.clear();
    Add("c", -1);
    Add("d", 5);
    runtime.Step();
    // The newcomer c overtakes both older probes by its order -1, while d shares order 5 with b
    // and follows it as the younger one.
    EXPECT_EQ(log, (std::vector<std::string>{"uc", "ua", "ub", "ud", "lc", "la", "lb", "ld"}));
}

TEST_F(ExecutionOrderFixture, TheOrderHoldsAfterDestroyedComponentsLeaveTheRegistry) {
    Add("a", 2);
    auto& doomed = Add("b", 0);
    Add("c", 1);
    runtime.Step();
    runtime.Destroy(doomed.GetObject());
    runtime.Step();
    log.clear();
    Add("d", 1);
    runtime.Step();
    runtime.Step();
    // Probe d joins c at order 1 and goes behind it, ahead of a at order 2. Two frames are logged
    // to show that the order stays put.
    EXPECT_EQ(log, (std::vector<std::string>{"uc", "ud", "ua", "lc", "ld", "la", "uc", "ud", "ua", "lc", "ld", "la"}));
}

TEST_F(ExecutionOrderFixture, AComponentEnabledLaterStepsInCreationOrderAmongItsOrder) {
    Add("a", 0);
    auto& waiting = Add("b", 0);
    waiting.SetEnabled(false);
    runtime.Step();
    log.clear();
    waiting.SetEnabled(true);
    Add("c", 0);
    runtime.Step();
    // The place of b comes from when it was created, not when it was enabled: it was switched on
    // just before c was made and still runs between a and c.
    EXPECT_EQ(log, (std::vector<std::string>{"ua", "ub", "uc", "la", "lb", "lc"}));
}
