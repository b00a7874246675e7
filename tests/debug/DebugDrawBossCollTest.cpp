// The boss lane markers through the boss behaviour's switches, as the debug library registers them:
// the bars above the hit-area receivers, the slot squares with their body-slot fallback, and their
// destruction with the component or the boss; and the status overlay's boss lane labels on the same
// slots.
#include "debug/DebugDrawBossColl.h"

#include "BossControllerFixture.h"
#include "SkeletonFixture.h"

#include "battle/enemies/BossActionNormal.h"
#include "battle/enemies/BossDamage.h"
#include "battle/rules/TemporaryBattleBoss.h"
#include "battle/rules/TemporaryBattleBossParts.h"
#include "debug/BattleDebugParam.h"
#include "debug/DebugBattle.h"
#include "debug/DebugComponents.h"
#include "engine/Text.h"
#include "state/session/TemporaryData.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "platform/SkeletonAnimation.h"
#include "script/CharacterBodySkeleton.h"
#include "script/SkeletonSlotFollow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds bosses whose skeleton has chosen lane slots, switches the markers on through the boss
// controller and compares each marker with the receiver or slot it belongs to. MarkerSlot entries
// become skeleton JSON in MarkerSkeletonJson, MarkedBoss puts that skeleton on a boss, and
// ExpectMarker checks parent, size and tint. The overlay test uses the same slots for its text
// labels, which take in the follow offset that the markers leave out.
struct MarkerSlot {
    std::string name;
    float x, y;
};

// One point slot per entry, each on a bone of its own at the given offset.
std::string MarkerSkeletonJson(const std::vector<MarkerSlot>& slots) {
    // The root bone is already in the list, so each further bone starts with a comma, while the
    // slot list gets one only from its second entry on. For {"hit_null", 0, 10} as first entry
    // this gives bone "b0" under "root" at x 0, y 10, and slot "hit_null" on "b0".
    std::string bones = R"({"name": "root"})", list;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string bone = "b" + std::to_string(i);
        bones += R"(, {"name": ")" + bone + R"(", "parent": "root", "x": )" + std::to_string(slots[i].x) +
                 R"(, "y": )" + std::to_string(slots[i].y) + "}";
        if (i) list += ", ";
        list += R"({"name": ")" + slots[i].name + R"(", "bone": ")" + bone +
                R"(", "attachment": "p", "attachments": {"p": {"type": "point"}}})";
    }
    return R"({"atlas": "atlas.png", "bones": [)" + bones + R"(], "slots": [)" + list +
           R"(], "animations": [{"name": "wait", "duration": 1}]})";
}

class DebugDrawBossCollTest : public battle_enemy_testing::BossControllerFixture {
protected:
    void SetUp() override {
        BossControllerFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test.Create("dm");
        RegisterDebugComponents(test.runtime.Registry());
    }
    // Gives the boss a "Body/Image" child carrying the skeleton before the CharacterBodySkeleton
    // is added to the boss itself. The callback holds the slots by reference, so it must not
    // outlive this call.
    BossActionNormal& MarkedBoss(const std::vector<MarkerSlot>& slots) {
        return Boss([&slots](engine::Object& body) {
            engine::Object& image = body.CreateChild("Body").CreateChild("Image");
            image.AddComponent<platform::SkeletonAnimation>().SetSkeletonData(
                skeleton_fixture::Data(MarkerSkeletonJson(slots)));
            body.AddComponent<CharacterBodySkeleton>();
        });
    }
    // Derives the expected parent from the size: 8 by 8 is the inner square, a child of its outer
    // "GameObject", and other sizes belong under "DamagePopupRoot". A new top-level marker of 8 by
    // 8 would therefore be checked against the wrong parent. Alpha is not compared, and a failed
    // ASSERT ends only this helper, not the calling test.
    static void ExpectMarker(const engine::Object& marker, engine::Color tint, engine::Vector2 size) {
        EXPECT_EQ(marker.Parent() ? marker.Parent()->Name() : "", size.x == 8 && size.y == 8 ? "GameObject" : "DamagePopupRoot");
        ASSERT_NE(marker.GetComponent<engine::Image>(), nullptr);
        ASSERT_NE(marker.GetComponent<engine::RectTransform>(), nullptr);
        EXPECT_EQ(marker.GetComponent<engine::RectTransform>()->SizeDelta().x, size.x);
        EXPECT_EQ(marker.GetComponent<engine::RectTransform>()->SizeDelta().y, size.y);
        const engine::Color color = marker.GetComponent<engine::Image>()->GetColor();
        EXPECT_EQ(color.r, tint.r);
        EXPECT_EQ(color.g, tint.g);
        EXPECT_EQ(color.b, tint.b);
    }
};

TEST_F(DebugDrawBossCollTest, BarsStand50UnitsAboveEachReceiverEveryFrameUntilSwitchedOff) {
    if (IsSkipped()) return;
    BossActionNormal& controller = MarkedBoss({{"hit_null", 0, 0}});
    ASSERT_LT(StepToStart(controller), 400);
    ASSERT_EQ(controller.PartsDamage().size(), 3u);
    controller.DebugCollDummyDraw(true);
    EXPECT_TRUE(controller.DebugCollDraw);
    test.Step();
    auto* coll = boss->GetComponent<DebugDrawBossColl>();
    ASSERT_NE(coll, nullptr);
    ASSERT_EQ(coll->Markers().size(), 3u);
    // Moves one receiver per pass, the first to x 12 and then the second to x 13, both to y 34, so
    // their bars must stand at y 84. All three bars are compared each time, so one that follows
    // the wrong receiver or stops following shows up.
    for (int frame = 0; frame < 2; ++frame) {
        controller.PartsDamage()[frame]->GetObject().SetLocalPosition({12.0f + frame, 34, 5});
        test.Step();
        for (std::size_t i = 0; i < 3; ++i) {
            const engine::Object& bar = *coll->Markers()[i];
            ExpectMarker(bar, {0, 0, 1, 1}, {8, 150});
            const engine::Vector3 at = controller.PartsDamage()[i]->GetObject().LocalPosition();
            EXPECT_EQ(bar.LocalPosition().x, at.x) << i;
            EXPECT_EQ(bar.LocalPosition().y, at.y + 50) << i;
            EXPECT_EQ(bar.LocalPosition().z, at.z) << i;
        }
    }
    // Copied because the component holding the list goes with the switch; the copied Refs then
    // tell whether the bars went too.
    const std::vector<engine::Ref<engine::Object>> bars = coll->Markers();
    controller.DebugCollDummyDraw(false);
    test.Step();
    EXPECT_EQ(boss->GetComponent<DebugDrawBossColl>(), nullptr);
    for (const auto& bar : bars) EXPECT_FALSE(bar);
}

// One boss layout; expected[i] names the slot for marker i, so it needs three entries whatever the
// number of slots.
struct SlotCase {
    const char* title;
    std::vector<MarkerSlot> slots;
    /// The slot each lane's marker sits on.
    std::vector<std::string> expected;
};

TEST_F(DebugDrawBossCollTest, SlotMarkersSitOnTheLaneSlotsOrTheBodySlotWithZeroDepth) {
    if (IsSkipped()) return;
    // The first case has no slot of its own for the middle lane, which uses "hit_null"; in the
    // second all three lanes fall back to it.
    const std::vector<SlotCase> cases{
        {"lane slots", {{"hit_null_line1", 30, 40}, {"hit_null", 0, 10}, {"hit_null_line3", -20, 60}},
         {"hit_null_line1", "hit_null", "hit_null_line3"}},
        {"body slot only", {{"hit_null", 15, 25}}, {"hit_null", "hit_null", "hit_null"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case gets a boss of its own, and the one before was destroyed at the end of its
        // pass.
        BossActionNormal& controller = MarkedBoss(c.slots);
        // As the boss's script does: the hit tag on every key, with an offset the markers leave out.
        auto* follow = boss->GetComponent<SkeletonSlotFollow>();
        ASSERT_NE(follow, nullptr);
        for (const auto& slot : c.slots) follow->SetFollowOffset(slot.name, "hit", {5, 7, 0});
        controller.DebugNullDummyDraw(true);
        test.Step(3);
        auto* markers = boss->GetComponent<DebugDrawSkeletonSlot>();
        ASSERT_NE(markers, nullptr);
        ASSERT_EQ(markers->Markers().size(), 3u);
        const auto* skeleton = boss->GetComponent<CharacterBodySkeleton>();
        for (std::size_t i = 0; i < 3; ++i) {
            const engine::Object& marker = *markers->Markers()[i];
            ExpectMarker(marker, {0, 0.5f, 1, 1}, {10, 10});
            ASSERT_EQ(marker.ChildCount(), 1u);
            ExpectMarker(*marker.Children()[0], {1, 1, 0, 1}, {8, 8});
            const engine::Vector3 slot = skeleton->GetSlotWorldPosition(c.expected[i], false);
            // Compared with the bare slot position: a marker that took in the offset of 5 and 7
            // would be far outside the tolerance.
            EXPECT_NEAR(marker.Position().x, slot.x, 1e-3) << i;
            EXPECT_NEAR(marker.Position().y, slot.y, 1e-3) << i;
            EXPECT_EQ(marker.LocalPosition().z, 0) << i;
        }
        // The list is copied before the boss and its marker component are destroyed; afterwards
        // only these Refs can be asked.
        const std::vector<engine::Ref<engine::Object>> kept = markers->Markers();
        test.runtime.Destroy(*boss);
        test.Step();
        for (const auto& marker : kept) EXPECT_FALSE(marker) << "the boss takes its markers along";
    }
}

TEST_F(DebugDrawBossCollTest, TheOverlayLabelsEachLaneOnItsSlotWithItsOffsetAndAPartLaneShowsNoAttack) {
    if (IsSkipped()) return;
    // Parts on lanes 1 and 3 leave the middle lane to the boss's body, which is why index 1 is
    // checked differently below.
    Part("arm", 1);
    Part("tail", 3);
    // Set before the boss is built, so that a part label wrongly showing the boss's attack would
    // differ from 0.
    TemporaryData::BattleData().monsterBaseList.back().attack = 77;
    const std::vector<MarkerSlot> slots{{"hit_null_line1", 30, 40}, {"hit_null", 0, 10}, {"hit_null_line3", -20, 60}};
    BossActionNormal& controller = MarkedBoss(slots);
    auto* follow = boss->GetComponent<SkeletonSlotFollow>();
    ASSERT_NE(follow, nullptr);
    for (const auto& slot : slots) follow->SetFollowOffset(slot.name, "hit", {5, 7, 0});
    ASSERT_LT(StepToStart(controller), 400);
    ASSERT_EQ(controller.PartsDamage().size(), 3u);
    engine::Object& canvas = test.Create("CanvasAfterUI");
    // A depth unlike the slots' own, so the check for -12 shows that labels take their z from the
    // canvas.
    canvas.SetPosition({0, 0, -12});
    auto& overlay = test.Create(DebugBattle::OverlayName).AddComponent<BattleDebugParam>();
    // Called directly, so the labels are there to compare without another frame.
    overlay.Rebuild();
    const auto labels = overlay.Texts();
    ASSERT_EQ(labels.size(), 3u) << "one label a lane, no prism without its gauge";
    const auto* skeleton = boss->GetComponent<CharacterBodySkeleton>();
    for (std::size_t i = 0; i < 3; ++i) {
        const BossDamage* hit = controller.PartsDamage()[i].Get();
        // Indices 0, 1 and 2 give "hit_null_line1", "hit_null" and "hit_null_line3".
        const std::string lane = i == 1 ? "hit_null" : "hit_null_line" + std::to_string(i + 1);
        const engine::Vector3 slot = skeleton->GetSlotWorldPosition(lane, false);
        // Unlike the markers, a label includes the slot's follow offset of 5 and 7.
        EXPECT_NEAR(labels[i]->Position().x, slot.x + 5, 1e-3) << lane;
        EXPECT_NEAR(labels[i]->Position().y, slot.y + 7, 1e-3) << lane;
        EXPECT_NEAR(labels[i]->Position().z, -12, 1e-3) << lane;
        const std::string text = labels[i]->GetComponent<engine::Text>()->GetText();
        EXPECT_EQ(labels[i]->GetComponent<engine::Text>()->FontSize(), BattleDebugParam::EnemyFontSize);
        if (i == 1) {
            ASSERT_EQ(hit->BossPartsStatus(), nullptr);
            // The expected text goes through the same EnemyText as the label, so this compares the
            // values shown, not their layout. Level is zeroed and Hp taken from the status.
            BattleDebugParam::Values body = BattleDebugParam::Read(*status);
            body.Hp = status->Hp();
            body.Level = 0;
            // A body attack of 0 would make the body's label no different in this respect from a
            // part's.
            EXPECT_NE(body.Attack, 0);
            EXPECT_EQ(text, BattleDebugParam::EnemyText(BattleDebugParam::ParamDatal::None, body));
        } else {
            ASSERT_NE(hit->BossPartsStatus(), nullptr) << lane;
            BattleDebugParam::Values part = BattleDebugParam::Read(*hit->BossPartsStatus());
            part.Attack = 0;
            part.Level = 0;
            EXPECT_EQ(text, BattleDebugParam::EnemyText(BattleDebugParam::ParamDatal::None, part)) << lane;
            // The line breaks on both sides make this match the whole line, so a longer number
            // beginning with 0 would not pass.
            EXPECT_NE(text.find("\nATK:0\n"), std::string::npos) << "not the boss's attack of 77: " << text;
        }
    }
}

TEST_F(DebugDrawBossCollTest, WithoutThePopupRootNoMarkersAreBuilt) {
    if (IsSkipped()) return;
    // Gone at once, before the boss is built, so the markers never have a root to stand under.
    test.runtime.DestroyImmediate(*popupRoot);
    BossActionNormal& controller = MarkedBoss({{"hit_null", 0, 0}});
    controller.DebugCollDummyDraw(true);
    controller.DebugNullDummyDraw(true);
    test.Step(3);
    // The switches still add both components, which are dereferenced here; just their marker lists
    // stay empty.
    EXPECT_TRUE(boss->GetComponent<DebugDrawBossColl>()->Markers().empty());
    EXPECT_TRUE(boss->GetComponent<DebugDrawSkeletonSlot>()->Markers().empty());
}

}  // namespace
