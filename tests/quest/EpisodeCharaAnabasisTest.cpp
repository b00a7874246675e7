// The map character's walk before a battle: along the route between the previous and the chosen quest
// group's points with the walking motion and its shadow shown, and at once back to waiting without a path.
#include "quest/routes/EpisodeCharaAnabasis.h"

#include "EpisodeQuestFixture.h"
#include "engine/CanvasGroup.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "platform/SplineMove.h"
#include "script/CharacterBodyBehaviour.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

/// A body that only remembers the motion it was told last.
struct WalkRecordingBody final : CharacterBodyBehaviour {
    // Keeps only the name, which is enough to tell walking from waiting; the start time is
    // ignored.
    void SetMotion(const std::string& motionName, float /*startTime*/) override { motion = motionName; }
    std::string getMotionName() const override { return motion; }
    // Starts as neither "walk" nor "wait", so a test can see whether the body has been told
    // anything yet.
    std::string motion = "stand";
};

/// Episode 12's route map with route 1 from start over the points of groups 122 (cleared) and 123 to
/// the end, and a figure and a shadow on the map character.
struct EpisodeCharaAnabasisTest : quest_testing::EpisodeQuestTest {
    void SetUp() override {
        EpisodeQuestTest::SetUp();
        chara = test.runtime.Find(MiniChara::ObjectName);
        ASSERT_NE(chara, nullptr);
        body = &test.Create("c10001", chara).AddComponent<WalkRecordingBody>();
        shadow = &test.Create(MiniChara::ShadowName, chara).AddComponent<engine::CanvasGroup>();
        // Hidden at the start, so an alpha of 1 seen later can only come from the walk.
        shadow->SetAlpha(0);
    }
    EpisodeQuest* OpenRouteMap() {
        // The rows have to be written before Build, which makes the quest tree the view is opened
        // on.
        WriteEpisode12();
        SaveQuestTree::Build();
        quest_rows::ClearGroup(122);
        EpisodeQuest* view = EpisodeQuest::Create(Master(12));
        test.Step();
        return view;
    }
    // EpisodeCharaAnabasis::Create takes no arguments and finds both ends of the walk here, so
    // this has to be called first. The walk goes from prev to group.
    static void Choose(int32_t group, int32_t prev) {
        TemporaryData::QuestData().quest_group_id = group;
        TemporaryData::QuestData().prev_quest_group_id = prev;
    }
    // The walk is a component on the map character that is removed when it ends, so its presence
    // tells whether the walk still runs.
    bool Walking() const { return chara->GetComponent<EpisodeCharaAnabasis>() != nullptr; }

    engine::Object* chara = nullptr;
    WalkRecordingBody* body = nullptr;
    engine::CanvasGroup* shadow = nullptr;
};

TEST_F(EpisodeCharaAnabasisTest, WalksFromItsSecondFrameToThePathsEndThenWaitsAndGoes) {
    const EpisodeQuest* view = OpenRouteMap();
    ASSERT_NE(view, nullptr);
    Choose(123, 122);
    // The chosen group comes first and the previous one second, yet the path ends at the chosen
    // group's point. At least two points are needed for a walk to have any length.
    const auto path = view->Vector3InSymbolToSymbol(123, 122);
    ASSERT_TRUE(path && path->size() >= 2);

    ASSERT_NE(EpisodeCharaAnabasis::Create(), nullptr);
    test.Step();
    EXPECT_EQ(body->motion, "stand") << "the first frame waits";
    int frames = 0;
    bool splineSeen = false;
    float shadowMost = 0;
    // The limit of 600 frames keeps a walk that does not end from hanging the test; the check
    // after the loop then reports it.
    while (Walking() && frames < 600) {
        test.Step();
        ++frames;
        const bool spline = chara->GetComponent<platform::SplineMove>() != nullptr;
        splineSeen = splineSeen || spline;
        // The shadow fades in and out, so its greatest alpha is collected over the frames instead
        // of being read at one moment.
        shadowMost = std::max(shadowMost, shadow->Alpha());
        // Asked again because the step above may have ended the walk, and then the motion is
        // already "wait".
        if (Walking()) {
            EXPECT_EQ(body->motion, "walk") << "frame " << frames;
        }
    }
    ASSERT_FALSE(Walking()) << "the walk ends";
    EXPECT_TRUE(splineSeen);
    EXPECT_GT(frames, 9) << "the walk waits 0.3 s before it moves";
    EXPECT_EQ(body->motion, "wait");
    // Compared with the last point of the path within one unit, since the movement need not land
    // on it exactly.
    EXPECT_NEAR(chara->LocalPosition().x, path->back().x, 1);
    EXPECT_NEAR(chara->LocalPosition().y, path->back().y, 1);
    EXPECT_FLOAT_EQ(shadowMost, 1) << "the shadow shows during the walk";
    test.Step(3);
    EXPECT_FLOAT_EQ(shadow->Alpha(), 0) << "and fades afterwards";
}

TEST_F(EpisodeCharaAnabasisTest, WithoutAPathTheCharacterWaitsAtOnceWhereItStands) {
    struct Case {
        const char* what;
        bool routeMap;
        int32_t group, prev;
    };
    // The order of the cases matters: the first needs that no route map is open, and the second
    // opens one. The second also swaps the groups of the walking test, because the route leads
    // from 122 to 123 and not back.
    for (const Case& c : {Case{"no route map", false, 123, 122}, Case{"no route joins the points", true, 122, 123}}) {
        SCOPED_TRACE(c.what);
        if (c.routeMap) {
            ASSERT_NE(OpenRouteMap(), nullptr);
        }
        Choose(c.group, c.prev);
        // Reset for each case, or the "wait" left by the first would satisfy the second without
        // the body being told anything.
        body->motion = "stand";
        const engine::Vector3 from = chara->LocalPosition();
        ASSERT_NE(EpisodeCharaAnabasis::Create(), nullptr);
        // Two frames, since the first one only waits, as in the walking test.
        test.Step(2);
        EXPECT_FALSE(Walking());
        EXPECT_EQ(body->motion, "wait");
        EXPECT_EQ(chara->GetComponent<platform::SplineMove>(), nullptr);
        // Compared exactly, because a character without a path must not be moved at all.
        EXPECT_EQ(chara->LocalPosition().x, from.x);
        EXPECT_EQ(chara->LocalPosition().y, from.y);
    }
}

TEST_F(EpisodeCharaAnabasisTest, WithoutTheMapCharacterThereIsNoWalk) {
    // Destroyed at once, so that Create no longer finds it. The fixture's pointers to the
    // character, body and shadow must not be used after this.
    test.runtime.DestroyImmediate(*chara);
    EXPECT_EQ(EpisodeCharaAnabasis::Create(), nullptr);
    EXPECT_TRUE(EpisodeCharaAnabasis::IsCreate());
}

}  // namespace
