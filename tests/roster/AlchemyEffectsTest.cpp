// The views after an alchemy on the sample templates, frame by frame: the two fire effects and their
// skips, the pictures of a combine and of a transform, the sounds once per material, the result's
// values, labels, gauge and close, and the creation reveal of an exchange with its template by
// ingredient count, its pictures and its end.

#include "DetailPopupFixture.h"
#include "content/EquipmentCategory.h"
#include "content/MasterData.h"
#include "content/MasterEquipment.h"
#include "content/Rarity.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "net/WireEnums.h"
#include "roster/alchemy/AlchemyCombineResult.h"
#include "roster/alchemy/AlchemyCreation.h"
#include "roster/alchemy/AlchemyEffectAfter.h"
#include "roster/alchemy/AlchemyEffectBefor.h"
#include "roster/alchemy/AlchemyStage.h"
#include "script/CharacterBodyImage.h"
#include "state/SaveEquipment.h"
#include "state/session/SaveExchangeReward.h"
#include "state/session/TemporaryReward.h"
#include "ui/Thum320x500.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using roster_testing::TextOf;

// Test rows beside the sample's: a body piece of hp 120 at every level, an arm piece and a maxed one.
constexpr int32_t SturdyCloak = 39101;
constexpr int32_t IronGauntlet = 39102;
constexpr int32_t CappedRing = 39103;
// Upper bound for the waiting loops below, so an animation that never ends makes a test fail
// instead of hanging the run.
constexpr int AlchemyFrameLimit = 600;

// Writes a row straight into the shared master list, replacing one that already has this id. The
// paired stats are equal (120 and 120, 30 and 30, 20 and 20), so the value before alchemy does not
// change with the level, and the result table can take 120 as the base hp at level 1 and at level
// 10 alike.
void AddEffectsPiece(int32_t id, EquipmentCategory category, AttackType type, int32_t maxLevel) {
    MasterData::equipmentList()[id] = std::make_shared<const MasterEquipment>(
        id, 1, "試しの装備" + std::to_string(id), category, Rarity::R, type, 120, 120, 30, 30, 20, 20, maxLevel, 5,
        3001, 0.1f, 100, 50, 100, 10, 0, "", 0);
}

// Takes two ids of the same type that are easy to swap: first the id of the owned piece, then that
// of its master row. The constructor receives only the latter, so the former is set afterwards.
SaveEquipment AlchemyPiece(int32_t id, int32_t equipmentId, int32_t level = 1) {
    SaveEquipment piece(equipmentId, level, 0, 2);
    piece.id = id;
    return piece;
}

// Gives the pieces the ids 101 to 100 + count, so a count of 10 ends at 110. The tests pass a
// resulting piece with id 101, which is therefore also the id of the first piece in the list.
std::vector<SaveEquipment> AlchemyPieces(int count, int32_t equipmentId) {
    std::vector<SaveEquipment> pieces;
    for (int i = 1; i <= count; ++i) pieces.push_back(AlchemyPiece(100 + i, equipmentId));
    return pieces;
}

class AlchemyEffectsTest : public roster_testing::DetailPopupTest {
protected:
    void SetUp() override {
        DetailPopupTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the master list is touched.
        if (IsSkipped() || HasFatalFailure()) return;
        AddEffectsPiece(SturdyCloak, EquipmentCategory::Body, AttackType::Defense, 40);
        AddEffectsPiece(IronGauntlet, EquipmentCategory::Arm, AttackType::Attack, 40);
        AddEffectsPiece(CappedRing, EquipmentCategory::Finger, AttackType::Magic, 1);
    }

    // Searches only below the popup root, and hands out raw pointers. A test that steps frames
    // while it watches a view has to put it in an engine::Ref first, since the Ref turns false
    // when the view is destroyed and the raw pointer does not.
    template <typename View>
    std::vector<View*> Open() {
        return PopupRoot().GetComponentsInChildren<View>(true);
    }
    // Null stands for none as well as for several, so a view opened twice by mistake also fails
    // the callers' null checks.
    template <typename View>
    View* OpenOne() {
        const auto views = Open<View>();
        return views.size() == 1 ? views.front() : nullptr;
    }
    /// Steps until a result is open; the frames taken, or -1.
    int StepUntilResult(int limit = AlchemyFrameLimit) {
        // The check comes before the step, so a result that is already open returns 0 without
        // advancing a frame. One that opens in the very last step is not looked at again and gives
        // -1.
        for (int frame = 0; frame < limit; ++frame) {
            if (!Open<AlchemyCombineResult>().empty()) return frame;
            test.Step();
        }
        return -1;
    }
    // Looks for the slot at any depth and then for its "Image" child. Null if the slot, the child
    // or the component is missing, so callers assert on it before reading scale or sprite.
    static engine::Image* SlotImage(const engine::Object& root, const std::string& slot) {
        const engine::Object* node = root.FindDescendant(slot);
        const engine::Object* image = node ? node->Find("Image") : nullptr;
        return image ? image->GetComponent<engine::Image>() : nullptr;
    }
    // Reads the node's own active flag, not that of its parents. A missing node also counts as not
    // shown, so expecting false here does not prove that the node exists.
    static bool ShownSelf(const engine::Object& root, const std::string& name) {
        const engine::Object* node = root.FindDescendant(name);
        return node && node->ActiveSelf();
    }
};

TEST_F(AlchemyEffectsTest, APlayedThroughCombineShowsTheSecondEffectAndThenTheResultOverIt) {
    const engine::Ref<AlchemyEffectBefor> before = AlchemyEffectBefor::Create(AlchemyPieces(10, roster_testing::Sword),
                                                                              AlchemyPiece(101, roster_testing::Sword));
    ASSERT_TRUE(before) << Logged();
    EXPECT_EQ(before->GetObject().Parent(), &PopupRoot());
    EXPECT_FALSE(before->HasStartedAppear()) << "the view's own start runs the effect";
    engine::Ref<AlchemyEffectAfter> after;
    // The first effect gets no help here: no skip and no click. Its own animation has to lead to
    // the second effect within the limit, and each frame up to then is checked for a result that
    // comes too early.
    for (int frame = 0; frame < AlchemyFrameLimit && !after; ++frame) {
        test.Step();
        after = OpenOne<AlchemyEffectAfter>();
        if (!after) {
            EXPECT_TRUE(Open<AlchemyCombineResult>().empty()) << "no result before the second effect";
        }
    }
    ASSERT_TRUE(after) << Logged();
    // The first effect may still exist in the frame in which the second appears; one more frame is
    // allowed for its removal.
    test.Step();
    EXPECT_FALSE(before) << "the first effect goes once the second comes";
    // The id is that of the second argument to Create, so the resulting piece has been handed on
    // from the first effect to the second.
    EXPECT_EQ(after->Combine().id, 101);
    ASSERT_GE(StepUntilResult(), 0) << Logged();
    AlchemyCombineResult* result = OpenOne<AlchemyCombineResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->Base(), &after->GetObject()) << "the second effect stays behind the result";
    EXPECT_TRUE(result->HasStartedAppear());
    // Ten further frames give a repeated end of the animation the chance to open another result,
    // which the size check would then catch.
    test.Step(10);
    EXPECT_TRUE(after) << "until the result closes";
    EXPECT_EQ(Open<AlchemyCombineResult>().size(), 1u) << "the end of the second effect opens one result";
    // Held as a Ref before Close, because the raw pointer must not be used once the view is
    // destroyed. The base is expected to be gone after one step, while the result itself may take
    // longer to disappear.
    const engine::Ref<AlchemyCombineResult> shown = result;
    result->Close();
    test.Step();
    EXPECT_FALSE(after) << "closing the result destroys its base";
    EXPECT_TRUE(StepUntilGone(shown));
}

struct AlchemySkipCase {
    const char* name;
    bool skipFirst;  ///< else the second effect is skipped once it is there
    // Whether the result holds the second effect as its base. Skipping the first effect means no
    // second one is made, so there is nothing to hold.
    bool resultHasBase;
};

const AlchemySkipCase AlchemySkipCases[] = {
    {"the first effect skipped shows the result without the second", true, false},
    {"the second effect skipped shows the result and removes it at once", false, true},
};

TEST_F(AlchemyEffectsTest, ASkipLeadsStraightToTheResult) {
    for (const AlchemySkipCase& row : AlchemySkipCases) {
        SCOPED_TRACE(row.name);
        const engine::Ref<AlchemyEffectBefor> before =
            AlchemyEffectBefor::Create(AlchemyPieces(10, roster_testing::Sword), AlchemyPiece(101, roster_testing::Sword));
        ASSERT_TRUE(before) << Logged();
        // A few frames let the view's own start run, so the skip hits an effect already in
        // progress.
        test.Step(3);
        engine::Ref<AlchemyEffectAfter> after;
        if (row.skipFirst) {
            before->Skip();
        } else {
            for (int frame = 0; frame < AlchemyFrameLimit && !after; ++frame) {
                test.Step();
                after = OpenOne<AlchemyEffectAfter>();
            }
            ASSERT_TRUE(after);
            // Five frames into the second effect it must still be playing; otherwise the result
            // would come from its normal end and the skip would prove nothing.
            test.Step(5);
            ASSERT_TRUE(Open<AlchemyCombineResult>().empty());
            after->Skip();
        }
        // No frame is stepped between the skip and this lookup, so Skip has to create the result
        // itself rather than leave it to a later update.
        AlchemyCombineResult* result = OpenOne<AlchemyCombineResult>();
        ASSERT_NE(result, nullptr) << "the result opens in the frame of the skip";
        EXPECT_EQ(result->Base() != nullptr, row.resultHasBase);
        const engine::Ref<AlchemyCombineResult> shown = result;
        test.Step();
        EXPECT_FALSE(before);
        // In the first row this Ref was never set and the check holds trivially; it carries weight
        // in the second row, where the skipped effect was alive until now.
        EXPECT_FALSE(after) << "the skipped effect is gone by the next frame";
        // A sequence left running after the skip would bring up a second effect only later, so the
        // absence is watched over 120 frames and not just once.
        for (int frame = 0; frame < 120; ++frame) {
            test.Step();
            EXPECT_TRUE(Open<AlchemyEffectAfter>().empty()) << "no second effect after a skip";
        }
        EXPECT_FALSE(before);
        EXPECT_EQ(Open<AlchemyCombineResult>().size(), 1u);
        // Closed and waited for, so the next row starts without a result under the popup root;
        // OpenOne would return null if two were there.
        shown->Close();
        EXPECT_TRUE(StepUntilGone(shown));
    }
}

TEST_F(AlchemyEffectsTest, TheFireBurstsOnTheBackgroundAndThenLoopsWhileTheAnimationPlaysOn) {
    const engine::Ref<AlchemyEffectBefor> before =
        AlchemyEffectBefor::Create(AlchemyPieces(10, roster_testing::Sword), AlchemyPiece(101, roster_testing::Sword));
    ASSERT_TRUE(before);
    // The background is looked up only after a frame, since Create alone does not yet start the
    // effect.
    test.Step();
    const engine::Object* background = before->BgObj();
    ASSERT_NE(background, nullptr) << Logged();
    // The background must hang under its own node with local scale 1 and local x 0, which means it
    // takes its place and size from that node.
    EXPECT_EQ(background->Parent(), before->GetObject().FindDescendant(alchemy_stage::BackgroundNode));
    EXPECT_FLOAT_EQ(background->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(background->LocalPosition().x, 0.0f);
    // Fire and burst are kept as Refs because the loops below step many frames, and the burst is
    // expected to be destroyed during them.
    const engine::Ref<engine::Object> fire = background->FindDescendant(alchemy_stage::FireNode);
    ASSERT_TRUE(fire);
    const engine::Ref<engine::Object> burst = fire->Find("e50014");
    ASSERT_TRUE(burst) << Logged();
    EXPECT_EQ(fire->Find("e50015"), nullptr) << "the loop waits for the burst's end";
    // Ends as soon as the burst is destroyed or the limit is reached; the assertion after it tells
    // the two apart.
    for (int frame = 0; frame < AlchemyFrameLimit && burst; ++frame) test.Step();
    ASSERT_FALSE(burst) << "the burst goes by itself";
    ASSERT_TRUE(before) << "the animation plays on after the burst";
    // Leaves a few frames for the loop to be created after the burst has gone. Only then can the
    // count show both that it came and that it came once.
    test.Step(5);
    const std::vector<CharacterBodyImage*> loops = fire->GetComponentsInChildren<CharacterBodyImage>();
    ASSERT_EQ(loops.size(), 1u) << "one loop";
    EXPECT_EQ(loops.front()->GetObject().Name(), "e50015");
    EXPECT_TRUE(loops.front()->GetMotionRepeat(false));
}

TEST_F(AlchemyEffectsTest, TheSecondEffectBringsUpItsSecondFireOverThreeSeconds) {
    const engine::Ref<AlchemyEffectAfter> after = AlchemyEffectAfter::Create(AlchemyPiece(101, roster_testing::Sword));
    ASSERT_TRUE(after);
    test.Step();
    const engine::Object* fire = after->GetObject().FindDescendant(alchemy_stage::FireNode);
    ASSERT_NE(fire, nullptr) << Logged();
    const std::vector<CharacterBodyImage*> loops = fire->GetComponentsInChildren<CharacterBodyImage>();
    ASSERT_EQ(loops.size(), 2u);
    for (const CharacterBodyImage* loop : loops) EXPECT_TRUE(loop->GetMotionRepeat(false));
    // Gives -1 when a loop has no image. That would pass the "below 0.1" check on the second loop,
    // but the later "above 0.3" check fails on it.
    const auto alpha = [&](const CharacterBodyImage* loop) {
        const auto* image = loop->GetObject().GetComponentInChildren<engine::Image>();
        return image ? image->GetColor().a : -1.0f;
    };
    // The first loop is fully opaque from the start while the second begins almost invisible, so
    // the order of the two in the list matters.
    EXPECT_FLOAT_EQ(alpha(loops[0]), 1.0f);
    EXPECT_LT(alpha(loops[1]), 0.1f);
    // 1 + 45 = 46 frames have now run. The wide window of 0.3 to 0.7 accepts a fade that is about
    // half done without fixing its exact curve.
    test.Step(45);
    EXPECT_GT(alpha(loops[1]), 0.3f);
    EXPECT_LT(alpha(loops[1]), 0.7f);
    // After 46 + 50 = 96 frames the fade must be complete, and alpha must rest at exactly 1 rather
    // than run past it.
    test.Step(50);
    EXPECT_FLOAT_EQ(alpha(loops[1]), 1.0f);
}

TEST_F(AlchemyEffectsTest, TheSkipButtonsAreWiredOnTheirClick) {
    const engine::Ref<AlchemyEffectBefor> before =
        AlchemyEffectBefor::Create(AlchemyPieces(10, roster_testing::Sword), AlchemyPiece(101, roster_testing::Sword));
    ASSERT_TRUE(before);
    test.Step();
    // Goes through the button's click instead of calling Skip, so the test fails if the button is
    // not connected, even when Skip itself works.
    Click(before->GetObject().FindDescendant("Ref_Skip")->GetComponent<engine::Button>());
    EXPECT_EQ(Open<AlchemyCombineResult>().size(), 1u);
    test.Step();
    EXPECT_FALSE(before);
}

TEST_F(AlchemyEffectsTest, ACombineShowsTenPiecesAndATransformThePieceAndItsAuxiliaryMaterialLarger) {
    struct Row {
        const char* name;
        int pieces;
    };
    // One piece selects the transform, ten the combine; the view tells them apart by the size of
    // the list it is given.
    for (const Row& row : {Row{"combine", 10}, Row{"transform", 1}}) {
        SCOPED_TRACE(row.name);
        const engine::Ref<AlchemyEffectBefor> before =
            AlchemyEffectBefor::Create(AlchemyPieces(row.pieces, roster_testing::Sword), AlchemyPiece(101, roster_testing::Sword));
        ASSERT_TRUE(before);
        test.Step();
        const engine::Object& root = before->GetObject();
        for (int number = 1; number <= 10; ++number) {
            const std::string slot = alchemy_stage::ItemNodeName(number);
            // A transform fills two slots from one piece: slot 1 with the piece, slot 2 with the
            // auxiliary material. A combine fills all ten, one for each piece.
            const bool used = number <= (row.pieces == 1 ? 2 : 10);
            EXPECT_EQ(ShownSelf(root, slot), used) << slot;
            // Halos are checked from slot 3 on. In a transform those slots are unused, so their
            // halos must be off along with the item nodes.
            if (number >= 3) {
                EXPECT_EQ(ShownSelf(root, alchemy_stage::HaloNodeName(number)), used) << number;
            }
            if (!used) continue;
            const engine::Image* image = SlotImage(root, slot);
            ASSERT_NE(image, nullptr) << slot;
            EXPECT_NE(image->GetSprite(), nullptr) << slot << " shows its picture";
            // Only the auxiliary material in slot 2 of a transform is enlarged. In a combine slot
            // 2 holds a piece like the others and stays at 1.
            const float scale = row.pieces == 1 && number == 2 ? 2.5f : 1.0f;
            EXPECT_FLOAT_EQ(image->GetObject().LocalScale().x, scale) << slot;
            EXPECT_FLOAT_EQ(image->GetObject().LocalScale().y, scale) << slot;
        }
        // Skipping ends the effect but opens a result, which is then destroyed directly. Without
        // this the next row would begin with a result left over from this one.
        before->Skip();
        for (AlchemyCombineResult* result : Open<AlchemyCombineResult>()) test.runtime.Destroy(result->GetObject());
        test.Step();
    }
}

TEST_F(AlchemyEffectsTest, TheMoveAndAbsorbSoundsPlayAtMostOncePerMaterial) {
    struct Row {
        const char* name;
        int pieces;
    };
    for (const Row& row : {Row{"combine", 10}, Row{"transform", 1}}) {
        SCOPED_TRACE(row.name);
        const engine::Ref<AlchemyEffectBefor> before =
            AlchemyEffectBefor::Create(AlchemyPieces(row.pieces, roster_testing::Sword), AlchemyPiece(101, roster_testing::Sword));
        ASSERT_TRUE(before);
        int moves = 0;
        int absorbs = 0;
        // The template calls both ten times, whatever the number of materials.
        for (int frame = 0; frame < AlchemyFrameLimit && before; ++frame) {
            moves = before->PlaySeCount();
            absorbs = before->PlayAfterSeCount();
            test.Step();
        }
        // Ten pieces give ten sounds and one piece gives one, although the animation makes ten
        // calls in both cases.
        EXPECT_EQ(moves, row.pieces);
        EXPECT_EQ(absorbs, row.pieces);
        ASSERT_GE(StepUntilResult(), 0) << "the second effect follows";
        for (AlchemyCombineResult* result : Open<AlchemyCombineResult>()) result->Close();
        // Frames for the closing results to disappear before the next row creates its effect.
        test.Step(30);
    }
    // Repeats the check without any animation: no frame is stepped, so the only calls are the five
    // made here. With one piece, calls two to five must leave both counters at 1.
    const engine::Ref<AlchemyEffectBefor> called = AlchemyEffectBefor::Create(AlchemyPieces(1, roster_testing::Sword), AlchemyPiece(101, roster_testing::Sword));
    ASSERT_TRUE(called);
    for (int call = 0; call < 5; ++call) {
        called->PlaySe();
        called->PlayAfterSe();
    }
    EXPECT_EQ(called->PlaySeCount(), 1);
    EXPECT_EQ(called->PlayAfterSeCount(), 1);
}

TEST_F(AlchemyEffectsTest, AnEffectWithoutAnimatorCountsItsAnimationAsEnded) {
    const engine::Ref<AlchemyEffectBefor> before =
        AlchemyEffectBefor::Create(AlchemyPieces(10, roster_testing::Sword), AlchemyPiece(101, roster_testing::Sword));
    ASSERT_TRUE(before);
    // Removed before the first frame, so the animator is already gone when the view's start runs.
    test.runtime.DestroyImmediate(*before->GetObject().GetComponent<engine::Animator>());
    engine::Ref<AlchemyEffectAfter> after;
    // A much shorter limit than elsewhere: with no animation to wait for, the second effect has to
    // follow within 60 frames.
    for (int frame = 0; frame < 60 && !after; ++frame) {
        test.Step();
        after = OpenOne<AlchemyEffectAfter>();
    }
    ASSERT_TRUE(after) << "the wait does not hold the screen";
    EXPECT_NE(Logged().find("its animation counts as ended"), std::string::npos) << Logged();
}

TEST_F(AlchemyEffectsTest, TheSecondEffectTurnsItsRaysAgainstEachOther) {
    const engine::Ref<AlchemyEffectAfter> after = AlchemyEffectAfter::Create(AlchemyPiece(101, roster_testing::Sword));
    ASSERT_TRUE(after);
    test.Step(10);
    // One rotation step is added per frame, so ten frames give ten steps. The tolerance covers
    // rounding.
    EXPECT_NEAR(after->Rot(), 10 * AlchemyEffectAfter::RotationStep, 0.05);
    const engine::Object* rays = after->GetObject().FindDescendant("ikioi");
    const engine::Object* counter = after->GetObject().FindDescendant("ikioi3");
    ASSERT_TRUE(rays && counter);
    EXPECT_NEAR(rays->LocalRotation().z, -counter->LocalRotation().z, 1e-5);
    // Needed beside the check above: two nodes that never turned would both be at 0 and pass as
    // opposites.
    EXPECT_GT(std::abs(rays->LocalRotation().z), 0.01);
    const engine::Image* image = SlotImage(after->GetObject(), "item");
    ASSERT_NE(image, nullptr);
    EXPECT_NE(image->GetSprite(), nullptr) << "the resulting piece's picture";
}

// One row sets hp, level and experience on a piece and lists what the result view must then
// display. The rise is the hp above the 120 of the test rows.
struct AlchemyResultCase {
    const char* name;
    int32_t equipmentId;
    int32_t level;
    int32_t hp;
    int32_t experience;
    const char* hpText;
    const char* riseText;
    const char* categoryLabel;
    const char* typeLabel;
    const char* levelText;
    float fill;
};

// In the first row 150 - 120 gives a rise of 30, in the last 125 - 120 gives 5. Experience is 0
// throughout, so a full gauge in the last row can only come from the level being at its maximum, 1
// of 1. The Arm category is shown with the label named "hand".
const AlchemyResultCase AlchemyResultCases[] = {
    {"hp 150 over 120", SturdyCloak, 10, 150, 0, "150", "30", "icon_category_label_body", "icon_type_label_defense",
     "10/40", 0.0f},
    {"an arm piece", IronGauntlet, 1, 120, 0, "120", "0", "icon_category_label_hand", "icon_type_label_attack", "1/40",
     0.0f},
    {"at the maximum level the gauge is full", CappedRing, 1, 125, 0, "125", "5", "icon_category_label_finger",
     "icon_type_label_magic", "1/1", 1.0f},
};

TEST_F(AlchemyEffectsTest, TheResultShowsTheStatusWithItsRiseTheLabelsTheLevelAndTheGauge) {
    for (const AlchemyResultCase& row : AlchemyResultCases) {
        SCOPED_TRACE(row.name);
        SaveEquipment piece = AlchemyPiece(7, row.equipmentId, row.level);
        // Set after construction, so the displayed numbers come from the piece's own fields and
        // not from what the constructor filled in.
        piece.hp = row.hp;
        piece.experience = row.experience;
        piece.skill_level = 3;
        const engine::Ref<AlchemyCombineResult> result = AlchemyCombineResult::Create(piece, nullptr);
        ASSERT_TRUE(result) << Logged();
        test.Step(2);
        engine::Object& root = result->GetObject();
        engine::Object* status = root.FindDescendant("StatusWindow");
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(TextOf(status->Find("Hp/value")), row.hpText);
        EXPECT_EQ(TextOf(status->Find("Hp/rise/rise_value")), row.riseText);
        // Attack is not set by the table, so the expected rise is worked out from the piece
        // itself.
        EXPECT_EQ(TextOf(status->Find("Attack/rise/rise_value")), std::to_string(piece.attack - piece.GetNotCombineAttack()));
        // Goes through all ten names instead of just the expected one, so a second label left
        // active is caught too. The types below are checked the same way.
        for (int category = 1; category <= 10; ++category) {
            const std::string label = AlchemyCombineResult::CategoryLabelName(category);
            EXPECT_EQ(ShownSelf(root, label), label == row.categoryLabel) << label;
        }
        for (int type = 1; type <= 4; ++type) {
            const std::string label = AlchemyCombineResult::TypeLabelName(type);
            EXPECT_EQ(ShownSelf(root, label), label == row.typeLabel) << label;
        }
        EXPECT_EQ(TextOf(root.FindDescendant("LevelText")), row.levelText);
        EXPECT_EQ(TextOf(root.FindDescendant("PassivLevelText")), "3");
        EXPECT_NE(TextOf(root.FindDescendant("PassivDescriptionText")), "");
        EXPECT_FLOAT_EQ(roster_testing::FillOf(root.FindDescendant("Gauge")), row.fill);
        const std::string title = TextOf(root.FindDescendant("CombineGetItemText"));
        // The title must contain the piece's name followed by the full-width plus, and the
        // placeholder must have been replaced, not merely added to.
        EXPECT_NE(title.find(piece.MasterEquipment().name() + "＋"), std::string::npos) << title;
        EXPECT_EQ(title.find("<equipment_name>"), std::string::npos) << title;
        engine::Object* card = root.FindDescendant("EquipmentThumbnail");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetComponentsInChildren<Thum320x500>().size(), 1u);
        test.runtime.Destroy(root);
        test.Step();
    }
}

TEST_F(AlchemyEffectsTest, TheResultGaugeFollowsTheRateToTheNextLevel) {
    SaveEquipment piece = AlchemyPiece(7, SturdyCloak, 5);
    // Half of the required experience puts the rate strictly between 0 and 1, so a gauge stuck at
    // either end would fail.
    piece.experience = piece.NextRequireExp() / 2;
    EXPECT_FLOAT_EQ(AlchemyCombineResult::GaugeFill(piece), piece.GetExpRateToNextLv());
    EXPECT_GT(AlchemyCombineResult::GaugeFill(piece), 0.0f);
    EXPECT_LT(AlchemyCombineResult::GaugeFill(piece), 1.0f);
    // Has no experience, yet must be full: at the maximum level the rate to a next level does not
    // apply.
    EXPECT_FLOAT_EQ(AlchemyCombineResult::GaugeFill(AlchemyPiece(8, CappedRing, 1)), 1.0f);
    EXPECT_STREQ(AlchemyCombineResult::CategoryLabelName(5), "icon_category_label_hand");
    // 11 lies above the ten categories and 0 below the four types. Such numbers must still yield a
    // string, since EXPECT_STREQ would fail on a null pointer.
    EXPECT_STREQ(AlchemyCombineResult::CategoryLabelName(11), "");
    EXPECT_STREQ(AlchemyCombineResult::TypeLabelName(0), "");
}

TEST_F(AlchemyEffectsTest, TheResultClosesOnItsButtonAndOnTheBackKeyTakingItsBaseAlong) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "button");
        // A plain node is enough as the base, because the result only has to destroy it and needs
        // nothing specific to the second effect.
        engine::Object& base = test.Create("Base", &PopupRoot());
        const engine::Ref<engine::Object> baseRef = &base;
        AlchemyCombineResult& result = Shown(AlchemyCombineResult::Create(AlchemyPiece(7, SturdyCloak), &base));
        const engine::Ref<AlchemyCombineResult> shown = &result;
        if (backKey) PressBack();
        else Click(result.GetObject().FindDescendant("ConfirmButton")->GetComponent<engine::Button>());
        EXPECT_TRUE(StepUntilGone(shown));
        EXPECT_FALSE(baseRef);
    }
}

TEST_F(AlchemyEffectsTest, AResultThatCannotBeShownStillTakesItsBaseAlong) {
    // Placed under the main canvas on purpose. Below the popup root it would be destroyed together
    // with that root, and the test would pass without Create doing anything.
    engine::Object& base = test.Create("Base", &MainCanvas());
    const engine::Ref<engine::Object> baseRef = &base;
    // Immediate, so that Create already finds no popup root in the same frame.
    test.runtime.DestroyImmediate(PopupRoot());
    EXPECT_EQ(AlchemyCombineResult::Create(AlchemyPiece(7, SturdyCloak), &base), nullptr);
    test.Step();
    EXPECT_FALSE(baseRef) << "no effect is left standing over the selection";
    EXPECT_NE(Logged().find("no popup root"), std::string::npos) << Logged();
}

// Builds an offer from up to four ingredients; the product is a sword unless stated otherwise. The
// list is taken by value, so padding it does not change the caller's table.
SaveExchangeReward AlchemyOffer(std::vector<std::pair<net::wire::PresentType, int32_t>> recipes,
                         net::wire::PresentType rewardType = net::wire::PresentType::Equipment,
                         int32_t rewardId = roster_testing::Sword) {
    SaveExchangeReward offer;
    offer.reward_type = rewardType;
    offer.reward_id = rewardId;
    // Pads to exactly four entries, with id 0 marking an unused slot, so the indexing below is
    // valid for shorter lists. Entries beyond the fourth would be dropped.
    recipes.resize(4, {net::wire::PresentType::Item, 0});
    offer.recipe_type_1 = recipes[0].first;
    offer.recipe_id_1 = recipes[0].second;
    offer.recipe_type_2 = recipes[1].first;
    offer.recipe_id_2 = recipes[1].second;
    offer.recipe_type_3 = recipes[2].first;
    offer.recipe_id_3 = recipes[2].second;
    offer.recipe_type_4 = recipes[3].first;
    offer.recipe_id_4 = recipes[3].second;
    return offer;
}

using net::wire::PresentType;

struct AlchemyCreationCase {
    const char* name;
    std::vector<std::pair<PresentType, int32_t>> recipes;
    const char* objectName;
    int count;
    // Must have as many entries as count, because the test indexes it for each used slot.
    std::vector<float> scales;  ///< of item01.. in order
};

// Items and materials are drawn at 2.5, while pieces, characters and element stones stay at 1. The
// number in the object name is the ingredient count, which shows which template was taken.
const AlchemyCreationCase AlchemyCreationCases[] = {
    {"one material", {{PresentType::Material, 1}}, "AlchemyCreation_1(Clone)", 1, {2.5f}},
    {"an item and a piece", {{PresentType::Item, 15}, {PresentType::Equipment, roster_testing::Sword}},
     "AlchemyCreation_2(Clone)", 2, {2.5f, 1.0f}},
    {"a character, a stone and a material",
     {{PresentType::Character, roster_testing::Swordsman}, {PresentType::ElementStone, roster_testing::FlameStone},
      {PresentType::Material, 1}},
     "AlchemyCreation_3(Clone)", 3, {1.0f, 1.0f, 2.5f}},
    {"four pieces",
     {{PresentType::Equipment, roster_testing::Sword}, {PresentType::Equipment, roster_testing::Sword},
      {PresentType::Equipment, roster_testing::Sword}, {PresentType::Equipment, roster_testing::Sword}},
     "AlchemyCreation_4(Clone)", 4, {1.0f, 1.0f, 1.0f, 1.0f}},
};

TEST_F(AlchemyEffectsTest, TheCreationRevealTakesTheTemplateOfItsIngredientCountAndDrawsTheirPictures) {
    for (const AlchemyCreationCase& row : AlchemyCreationCases) {
        SCOPED_TRACE(row.name);
        const SaveExchangeReward offer = AlchemyOffer(row.recipes);
        EXPECT_EQ(AlchemyCreation::IngredientCount(offer), row.count);
        const engine::Ref<AlchemyCreation> reveal = AlchemyCreation::Create(offer, {});
        ASSERT_TRUE(reveal) << Logged();
        EXPECT_EQ(reveal->GetObject().Name(), row.objectName);
        EXPECT_EQ(reveal->GetObject().Parent(), &PopupRoot());
        EXPECT_EQ(reveal->ItemCount(), row.count);
        // Unlike the two fire effects, which start by themselves, the reveal is started by its
        // caller.
        reveal->Appear();
        test.Step(2);
        const AlchemyCreation_NodeGroup nodes = reveal->NodeGroup();
        const engine::Ref<engine::Object> ingredients[] = {nodes.Item01, nodes.Item02, nodes.Item03, nodes.Item04};
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(slot + 1);
            // A node the template lacks is an empty Ref. With two ingredients, slots 0 and 1 must
            // be set and 2 and 3 empty.
            EXPECT_EQ(static_cast<bool>(ingredients[slot]), slot < row.count) << "the template's nodes only";
            if (slot >= row.count) continue;
            // Slots count from 0 here but the node names from 1.
            const engine::Image* image = SlotImage(reveal->GetObject(), alchemy_stage::ItemNodeName(slot + 1));
            ASSERT_NE(image, nullptr);
            EXPECT_FLOAT_EQ(image->GetObject().LocalScale().x, row.scales[slot]);
            EXPECT_NE(image->GetSprite(), nullptr) << "the ingredient's picture";
        }
        const engine::Image* product = SlotImage(reveal->GetObject(), "item");
        ASSERT_NE(product, nullptr);
        EXPECT_NE(product->GetSprite(), nullptr) << "the product's standing picture";
        EXPECT_FLOAT_EQ(product->GetObject().LocalScale().x, 1.0f);
        test.runtime.Destroy(reveal->GetObject());
        test.Step();
    }
}

TEST_F(AlchemyEffectsTest, TheCreationRevealEndsAtItsEndStateOrOnSkip) {
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played to its end");
        const engine::Ref<AlchemyCreation> reveal =
            AlchemyCreation::Create(AlchemyOffer({{PresentType::Material, 1}, {PresentType::Material, 2}}), {});
        ASSERT_TRUE(reveal);
        int disappeared = 0;
        // Counts the calls, since the callback has to come exactly once on either way out.
        reveal->AddAfterDisappearAction([&disappeared](ViewBase&) { ++disappeared; });
        reveal->Appear();
        test.Step(3);
        // A Ref to a child node, which shows later that the whole tree was destroyed and not just
        // the view component.
        const engine::Ref<engine::Object> skipNode = reveal->NodeGroup().Skip;
        ASSERT_TRUE(skipNode);
        int frames = 0;
        if (skip) {
            ASSERT_NE(reveal->GetInputListener(), nullptr);
            Click(skipNode->GetComponent<engine::Button>());
        }
        bool sawEnd = false;
        for (; frames < AlchemyFrameLimit && reveal; ++frames) {
            // Sampled before each step and remembered, because the end state can no longer be
            // asked for once the reveal has destroyed itself.
            if (const auto* animator = reveal->GetObject().GetComponent<engine::Animator>())
                sawEnd = sawEnd || animator->CurrentStateName() == AlchemyCreation::EndStateName;
            // Two ingredients are offered, so more than two sounds at any frame is a failure.
            if (reveal && reveal->PlaySeCount() > 2) ADD_FAILURE() << "more sounds than ingredients";
            test.Step();
        }
        EXPECT_FALSE(reveal) << "it disappears by itself";
        EXPECT_EQ(disappeared, 1);
        EXPECT_FALSE(skipNode);
        if (skip) {
            // A skip must end the reveal within a few frames. Reaching the end state is required
            // only of the reveal that plays through.
            EXPECT_LT(frames, 10);
        } else {
            EXPECT_TRUE(sawEnd);
        }
    }
}

TEST_F(AlchemyEffectsTest, ARevealWithoutItsTemplateEndsAtOnce) {
    // An empty list becomes four unused slots, so the ingredient count is 0 and the template asked
    // for is number 0, which does not exist. Create still returns a view, named after that count.
    const engine::Ref<AlchemyCreation> reveal = AlchemyCreation::Create(AlchemyOffer({}), {});
    ASSERT_TRUE(reveal) << "the caller's after-disappear action still has a view to wait on";
    EXPECT_EQ(reveal->GetObject().Name(), "AlchemyCreation_0(Clone)");
    int disappeared = 0;
    reveal->AddAfterDisappearAction([&disappeared](ViewBase&) { ++disappeared; });
    reveal->Appear();
    // With no template there is nothing to play, so the view has to end within ten frames and
    // still run its callback once; a caller waiting on that callback would otherwise be stuck.
    for (int frame = 0; frame < 10 && reveal; ++frame) test.Step();
    EXPECT_FALSE(reveal);
    EXPECT_EQ(disappeared, 1);
    EXPECT_NE(Logged().find("AlchemyCreation_0.prefab"), std::string::npos) << Logged();
}

}  // namespace
