#pragma once
// The quest map over the real scene flow on the sample bundles: the quest components registered, the
// quest-progress fakes in place and a pointer to touch with; the rows are the test's.

#include "QuestTreeRows.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/InputServices.h"
#include "engine/RectTransform.h"
#include "quest/QuestComponents.h"
#include "script/ScriptComponents.h"
#include "shell_scenes/SceneTestSupport.h"
#include "state/PlayerCaches.h"
#include "state/session/TemporaryData.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <memory>

namespace quest_testing {

class QuestMapSceneTest : public scenes_testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        if (IsSkipped()) return;
        RegisterScriptComponents(test.runtime.Registry());
        RegisterQuestComponents(test.runtime.Registry());
        SetQuestProgressClock(&clock);
        SetQuestProgressPossessions(&possessions);
        pointer = std::make_unique<testing_support::PointerScript>(test);
        PlayerCaches::Reset();
    }
    void TearDown() override {
        pointer.reset();
        SetQuestProgressClock(nullptr);
        SetQuestProgressPossessions(nullptr);
        PlayerCaches::Reset();
        TemporaryData::Reset();
        SaveData::Reset();
        MasterData::Reset();
        SceneTest::TearDown();
    }

    /// A tap on the screen at the middle of the target's rectangle; fails when something else lies over
    /// it there.
    void TapMiddleOf(const engine::Object& target) {
        const auto corners = target.GetComponent<engine::RectTransform>()->WorldCorners();
        const engine::Vector2 middle = engine::Canvas::ScreenMapOf(target).ToScreen(
            {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        const auto hits = test.runtime.Service<engine::InputServices>().GetEventSystem().RaycastAll(middle);
        ASSERT_FALSE(hits.empty()) << "nothing to touch at the middle of " << target.Path();
        ASSERT_TRUE(&hits.front()->GetObject() == &target || hits.front()->GetObject().IsChildOf(target))
            << hits.front()->GetObject().Path() << " lies over " << target.Path();
        pointer->Tap(middle);
    }

    quest_rows::FakeClock clock;
    quest_rows::FakePossessions possessions;
    std::unique_ptr<testing_support::PointerScript> pointer;
};

}  // namespace quest_testing
