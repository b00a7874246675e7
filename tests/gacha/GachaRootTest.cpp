// The draw presentation: promotions, jewels and backdrops, the opening and change stages, the skips,
// the gacha words on the live root and the clean-up, on the sample opening.
#include "gacha/GachaRoot.h"

#include "GachaPresentationFixture.h"
#include "engine/AnimationClip.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/Random.h"
#include "gacha/GachaSkipButton.h"
#include "script/GachaPort.h"
#include "shell/PopupBase.h"
#include "support/CaseNames.h"
#include "support/ScriptedRandomSource.h"
#include "ui/PostEffectBlur.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace {

using Drawn = GachaRoot::Drawn;
using Guaranteed = GachaRoot::Guaranteed;

// One row for Promote: the rewards drawn, the random answers it is fed, the rows that can withdraw
// a promotion, and the result as zero-based places in drawn. The vectors are compared whole, so
// the order of promoted counts.
struct PromotionCase {
    // Becomes the test's name through NameFromWhat, so it has to be unique within its table and
    // hold only letters, digits and underscores.
    const char* what;
    std::vector<Drawn> drawn;
    std::vector<int32_t> draws;  // the answers to Range(0, 100), in order
    std::vector<Guaranteed> guaranteed;
    std::vector<std::size_t> promoted;
};

// Needs no runtime and no presentation, since Promote is called on the class and gets its random
// source as an argument.
class GachaRootPromotions : public testing::TestWithParam<PromotionCase> {};

TEST_P(GachaRootPromotions, FollowTheRaritiesTheDrawsAndTheGuaranteedRows) {
    testing_support::ScriptedRandomSource random;
    // The answers are queued before the call. Left() then proves that Promote used up all of them,
    // even where nothing ends up promoted, as with three SR rewards.
    for (int32_t value : GetParam().draws) random.Int(0, 100, value);
    EXPECT_EQ(GachaRoot::Promote(GetParam().drawn, GetParam().guaranteed, random), GetParam().promoted);
    EXPECT_EQ(random.Left(), 0u) << "one draw per UR and SR reward";
}

// Rarity, type and id, in that order. A Guaranteed row carries only type and id, so {4, 14}
// matches LE while {2, 14} matches none of these four.
constexpr Drawn R{1, 2, 11}, SR{2, 2, 12}, UR{3, 4, 13}, LE{4, 4, 14};

// UR rewards draw before SR ones wherever they stand; R and LE draw nothing. In
// ur_below_70_and_sr_below_50 the URs at 1 and 3 take 69 and 70, then the SRs at 2 and 4 take 49
// and 50, which leaves {1, 2}. Withdrawal searches from the lowest promoted rarity upwards and
// stops at its first match: with rows for ids 13 and 12 the SR at 2 goes and the UR at 1 stays.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaRootPromotions,
    testing::Values(
        PromotionCase{"one_rarity_promotes_nothing", {SR, SR, SR}, {0, 0, 0}, {}, {}},
        PromotionCase{"a_single_reward_promotes_nothing", {UR}, {0}, {}, {}},
        PromotionCase{"an_le_beside_lower_ones_is_always_promoted", {R, LE, R}, {}, {}, {1}},
        PromotionCase{"the_withdrawn_le_is_not", {R, LE}, {}, {{4, 14}}, {}},
        PromotionCase{"ur_below_70_and_sr_below_50", {R, UR, SR, UR, SR}, {69, 70, 49, 50}, {}, {1, 2}},
        PromotionCase{"le_then_ur_then_sr_in_list_order", {SR, R, UR, LE}, {0, 0}, {}, {3, 2, 0}},
        PromotionCase{"the_lowest_promoted_rarity_matching_is_withdrawn", {R, UR, SR, LE}, {0, 0}, {{4, 13}, {2, 12}},
                      {3, 1}},
        PromotionCase{"a_lower_one_without_a_row_stays", {R, SR, UR}, {0, 0}, {{4, 13}}, {1}},
        PromotionCase{"at_most_one_is_withdrawn", {R, UR, UR}, {0, 0}, {{4, 13}}, {2}},
        PromotionCase{"a_row_of_another_type_matches_nothing", {R, LE}, {}, {{2, 14}}, {1}}),
    testing_support::NameFromWhat{});

using gacha_test::GachaPresentationFixture;

class GachaRootTest : public GachaPresentationFixture {};

TEST_F(GachaRootTest, ThePromotionsComeFromTheRuntimesSeededGenerator) {
    const std::vector<int32_t> rarities{1, 3, 2, 3, 2, 2, 3, 1, 2, 3};
    for (uint32_t seed : {1u, 7u, 12345u}) {
        GachaRoot& root = Present(rarities, seed);
        test.Step();
        // A generator with the same seed repeats the eight draws, four for UR and then four for
        // SR, so Promote predicts here what the presentation chose. Any extra draw from the
        // runtime's generator before the promotions would shift the sequence and could break the
        // match.
        engine::Random same(seed);
        std::vector<Drawn> drawn;
        for (int32_t rarity : rarities) drawn.push_back({rarity, 2, MaterialOf(rarity)});
        std::vector<std::size_t> expected = GachaRoot::Promote(drawn, {}, same);
        // ChangeNo holds the promoted places in ascending order, whereas UpperURList keeps
        // Promote's order with the higher rarity first. Hence the sorted copy for one and the
        // unsorted places for the other.
        std::vector<int32_t> changeNo(expected.begin(), expected.end());
        std::sort(changeNo.begin(), changeNo.end());
        EXPECT_EQ(root.ChangeNo, changeNo) << "seed " << seed;
        ASSERT_EQ(root.UpperURList.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(root.UpperURList[k], root.RewardList[expected[k]]);
        // The next seed starts with a presentation of its own, so this one goes first; root must
        // not be used after this.
        test.runtime.DestroyImmediate(*presentation);
    }
}

struct JewelCase {
    const char* what;
    std::vector<int32_t> rarities;
    std::vector<std::string> shown;  // per slot until the first hidden one
    const char* backdrop;            // the one active
    // The highest rarity as shown, not as drawn: {1, 4, 1} gives 3, because the promoted LE first
    // appears as UR.
    int32_t dispMax;
};

// The presentation fixture is already a gtest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second testing::Test base.
class GachaRootJewels : public GachaPresentationFixture, public testing::WithParamInterface<JewelCase> {};

TEST_P(GachaRootJewels, ShowTheRarityOrOneBelowWhenPromotedAndHideTheSlotsLeft) {
    // Only LE rewards and single rarities: nothing here depends on a draw.
    GachaRoot& root = Present(GetParam().rarities);
    test.Step();
    EXPECT_EQ(root.DispMax, GetParam().dispMax);
    const std::size_t shown = GetParam().shown.size();
    // Slots count from 1 and their names are padded to two digits, jewel_01 to jewel_10, while the
    // list of shown pictures counts from 0.
    for (int32_t slot = 1; slot <= 10; ++slot) {
        engine::Object* jewel = presentation->Find(fmt::format("jewel_pivot/jewel_{:02}", slot));
        ASSERT_NE(jewel, nullptr);
        EXPECT_EQ(jewel->ActiveSelf(), static_cast<std::size_t>(slot) <= shown) << slot;
        if (static_cast<std::size_t>(slot) <= shown) {
            EXPECT_TRUE(Shows(slot, GetParam().shown[slot - 1])) << slot;
        }
    }
    // All three backdrops are checked, so one left active beside the right one fails as well.
    for (const char* backdrop : {GachaRoot::LowBackdrop, GachaRoot::UrBackdrop, GachaRoot::LeBackdrop})
        EXPECT_EQ(presentation->Find(backdrop)->ActiveSelf(), std::string(backdrop) == GetParam().backdrop) << backdrop;
}

// Equal rarities and a single reward promote nothing, so {3, 3} and {4} show their own rarity at
// once. Rarity 5 has no picture: its jewels are active but empty and the low backdrop stays,
// although DispMax still says 5.
INSTANTIATE_TEST_SUITE_P(
    Table, GachaRootJewels,
    testing::Values(JewelCase{"one_rarity_shows_its_own", {3, 3}, {"UR", "UR"}, GachaRoot::UrBackdrop, 3},
                    JewelCase{"a_promoted_le_shows_ur", {1, 4, 1}, {"R", "UR", "R"}, GachaRoot::UrBackdrop, 3},
                    JewelCase{"le_unpromoted_shows_the_le_backdrop", {4}, {"LE"}, GachaRoot::LeBackdrop, 4},
                    JewelCase{"low_rarities_keep_the_r_sr_backdrop", {1, 1, 1}, {"R", "R", "R"}, GachaRoot::LowBackdrop, 1},
                    JewelCase{"a_missing_picture_leaves_the_jewel_empty", {5, 5}, {"", ""}, GachaRoot::LowBackdrop, 5}),
    testing_support::NameFromWhat{});

TEST_F(GachaRootTest, AMissingJewelPictureLogsError) {
    Present({5});
    test.Step();
    EXPECT_THAT(logged, testing::HasSubstr("error\n"));
}

TEST_F(GachaRootTest, TheStartPlaysTheMusicMakesTheSkipButtonAndRemovesAnEarlierResult) {
    // Stands in for a result left over from an earlier draw. The first frame destroys it, so the
    // reference is dead afterwards and the check looks it up by name.
    engine::Object& earlier = test.Create(GachaRoot::ResultName);
    GachaRoot& root = Present({1, 1});
    test.Step();
    EXPECT_EQ(test.runtime.Find(GachaRoot::ResultName), nullptr);
    (void)earlier;
    ASSERT_NE(root.SkipObject(), nullptr);
    EXPECT_EQ(root.SkipObject()->Name(), GachaRoot::SkipButtonName);
    EXPECT_EQ(root.SkipObject()->Parent(), PopupBase::ParentNode());
    EXPECT_NE(root.GetGachaSkipButton(), nullptr);
    EXPECT_EQ(root.RewardList.size(), 2u);
    EXPECT_FALSE(mainCamera->ActiveSelf()) << "the opening runs without the main camera";
}

// Nothing is promoted among equal rarities, so AnimNo is 4 from the first frame instead of passing
// through 1 to 3. The opening's animator is held at first: still off after frames 2 and 7, on
// again at frame 8.
TEST_F(GachaRootTest, OneRarityWaitsTheOpeningThenGoesStraightToTheEndWait) {
    GachaRoot& root = Present({2, 2, 2});
    test.Step();
    EXPECT_EQ(root.AnimNo, 4);
    test.Step();
    EXPECT_FALSE(Opening()->Enabled()) << "one frame in, the animator is held";
    test.Step(5);
    EXPECT_FALSE(Opening()->Enabled());
    test.Step();
    EXPECT_TRUE(Opening()->Enabled());
    EXPECT_LT(OpeningTime(), 0.1f) << "set back to the start";
    test.Step(30);
    EXPECT_EQ(root.AnimNo, 4) << "no stage runs";
    // The root is destroyed during this wait, so it is looked up through Root() each time and the
    // reference is not touched again.
    ASSERT_TRUE(StepUntil([&] { return Root() == nullptr; }));
    EXPECT_TRUE(mainCamera->ActiveSelf());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(test.runtime.Find(GachaRoot::SkipButtonName), nullptr);
}

struct StageCase {
    const char* what;
    std::vector<int32_t> rarities;  // the last two are promoted at any seed (LE beside lower ones)
    const char* second;
    const char* third;
};

class GachaRootStages : public GachaPresentationFixture, public testing::WithParamInterface<StageCase> {};

// The opening stops where it stands while the stages run, and goes on once AnimNo is -1. CHANGE01
// has no rarity in its name; stages 2 and 3 take the section of the highest promoted rarity, LE in
// both rows.
TEST_P(GachaRootStages, RunAfterFourSecondsBySectionsOfTheHighestPromotedRarity) {
    GachaRoot& root = Present(GetParam().rarities);
    test.Step();
    ASSERT_FALSE(root.UpperURList.empty());
    ASSERT_TRUE(StepUntil([&] { return root.AnimNo == 1; }));
    EXPECT_GT(OpeningTime(), root.GachaChangeTapBeforeEnd);
    EXPECT_FALSE(Opening()->Enabled());
    ASSERT_TRUE(StepUntil([&] { return root.AnimNo == -1; }));
    // ElementsAre wants exactly these three in this order, so a section left out or played twice
    // fails.
    EXPECT_THAT(port.fades, testing::ElementsAre("CHANGE01", GetParam().second, GetParam().third));
    for (int32_t at : root.ChangeNo)
        EXPECT_TRUE(Shows(at + 1, at == 0 ? "R" : GetParam().rarities[at] == 4 ? "LE" : "UR")) << at;
    EXPECT_TRUE(Opening()->Enabled());
    ASSERT_TRUE(StepUntil([&] { return Root() == nullptr; }));
    EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, GachaRootStages,
                         testing::Values(StageCase{"le", {1, 4}, "CHANGE02_LE", "CHANGE03_LE"},
                                         StageCase{"le_twice", {1, 4, 4}, "CHANGE02_LE", "CHANGE03_LE"}),
                         testing_support::NameFromWhat{});

// The word center raises the backdrop but does not swap the jewel, so this script gives stage 3
// nothing to end on. Only the skip finishes it, and the skip also has to bring the jewel to its
// final LE picture.
TEST_F(GachaRootTest, StageThreeWaitsForTheChangeToEnd) {
    Scripts(R"([CHANGE01]
0 self change_gacha_effect_fade Eff_Glow 0
[CHANGE02_LE]
0 self change_gacha_effect_fade Eff_Glow 0
[CHANGE03_LE]
0 self change_gacha_stone center
)");
    GachaRoot& root = Present({1, 4});
    ASSERT_TRUE(StepUntil([&] { return root.AnimNo == 3; }));
    test.Step(90);
    EXPECT_EQ(root.AnimNo, 3) << "without the change the stage waits";
    EXPECT_TRUE(presentation->Find(GachaRoot::LeBackdrop)->ActiveSelf()) << "center raised the backdrop";
    root.SkipChangeEffect();
    test.Step();
    EXPECT_EQ(root.AnimNo, -1);
    EXPECT_TRUE(Shows(2, "LE"));
}

struct SkipCase {
    const char* what;
    // The AnimNo to skip from: 0 is the opening with promotions to come, 1 to 3 are the change
    // stages, and 4 is the opening with nothing promoted. After a skip, 5 follows 4, and -1 means
    // the stages are over.
    int32_t animNo;
    int32_t after;  // AnimNo a frame after the skip
};

class GachaRootSkips : public GachaPresentationFixture, public testing::WithParamInterface<SkipCase> {};

TEST_P(GachaRootSkips, MoveTheOpeningOnByOneStage) {
    // The rows at 9 lie far behind those at 0, so a stage is still busy with its script when the
    // skip arrives and cannot have moved on by itself.
    Scripts(R"([CHANGE01]
0 self change_gacha_effect_fade Eff_Glow 0
9 self change_gacha_effect_fade Eff_Glow 0
[CHANGE02_LE]
0 self change_gacha_effect_fade Eff_Glow 0
9 self change_gacha_effect_fade Eff_Glow 0
[CHANGE03_LE]
9 self change_gacha_effect_fade Eff_Glow 0
)");
    // AnimNo 4 needs equal rarities. The other starting points need a promotion, which {1, 4}
    // gives without any draw.
    GachaRoot& root = Present(GetParam().animNo == 4 ? std::vector<int32_t>{1, 1} : std::vector<int32_t>{1, 4});
    // Eight frames take the opening past the time its animator is held at the start.
    test.Step(8);
    // The openings, 0 and 4, are already in place after those frames; only the change stages have
    // to be waited for.
    if (GetParam().animNo > 0 && GetParam().animNo < 4) {
        ASSERT_TRUE(StepUntil([&] { return root.AnimNo == GetParam().animNo; }, 900));
    }
    ASSERT_EQ(root.AnimNo, GetParam().animNo);
    root.SkipChangeEffect();
    test.Step();
    EXPECT_EQ(root.AnimNo, GetParam().after);
    if (GetParam().animNo == 4) {
        EXPECT_GE(OpeningTime(), root.GachaChangeTapReStart);
    }
    if (GetParam().after >= 1 && GetParam().after <= 3) {
        // A skip into a stage leaves the opening stopped at this one time, whether it came from 0,
        // 1 or 2.
        EXPECT_NEAR(OpeningTime(), root.GachaChangeTapBeforeEnd, 0.01f);
        EXPECT_FALSE(Opening()->Enabled());
    }
    // A stage that waits for its script is skipped again, as taps would.
    for (int more = 0; more < 3 && Root() && Root()->AnimNo != -1 && Root()->AnimNo != 5; ++more) {
        // Root() is asked again on every turn because the root may be gone after a step. Three
        // turns are enough: from the opening the first skip gave 1, and three more lead through 2
        // and 3 to -1.
        Root()->SkipChangeEffect();
        test.Step();
    }
    ASSERT_TRUE(StepUntil([&] { return Root() == nullptr; }, 300)) << "the presentation still ends";
    EXPECT_EQ(ends, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, GachaRootSkips,
                         testing::Values(SkipCase{"opening_to_stage_1", 0, 1}, SkipCase{"stage_1_to_2", 1, 2},
                                         SkipCase{"stage_2_to_3", 2, 3}, SkipCase{"stage_3_finishes", 3, -1},
                                         SkipCase{"unpromoted_to_five_seconds", 4, 5}),
                         testing_support::NameFromWhat{});

TEST_F(GachaRootTest, AChangeSwapDueAfterASkipIntoTheNextStageChangesNothing) {
    Scripts(R"([CHANGE01]
0 self change_gacha_stone change 1
9 self change_gacha_effect_fade Eff_Glow 0
[CHANGE02_LE]
9 self change_gacha_effect_fade Eff_Glow 0
[CHANGE03_LE]
9 self change_gacha_effect_fade Eff_Glow 0
)");
    // The places promoted are 1 and 2, so the swaps belong to slots 2 and 3 and come due one after
    // the other.
    GachaRoot& root = Present({1, 4, 4});
    ASSERT_TRUE(StepUntil([&] { return root.AnimNo == 1; }));
    test.Step(3);
    EXPECT_TRUE(Shows(2, "LE")) << "the first swap plays at once";
    root.SkipChangeEffect();
    // Long enough for the second swap to come due, while the row at 9 keeps stage 2 from ending. A
    // swap started in stage 1 must neither touch slot 3 now nor report the change as finished.
    test.Step(45);
    EXPECT_EQ(root.AnimNo, 2);
    EXPECT_TRUE(Shows(3, "UR")) << "the second swap came due in stage 2";
    EXPECT_FALSE(root.ChangeAnimEnd);
}

TEST_F(GachaRootTest, TheWordsActOnTheLiveRootThroughItsPort) {
    GachaRoot& root = Present({1, 4});
    test.Step();
    GachaPort& words = GetGachaPort();
    EXPECT_EQ(words.GachaRoot(), presentation);
    EXPECT_EQ(words.ChangeNo(), std::vector<int32_t>{1});
    // The rarity as drawn: still 4, although the promoted LE is shown as UR at this point.
    EXPECT_EQ(words.OriginMax(), 4);
    // Lands on jewel_02, scaled by 2 in x and y with z left at 1; the -1 sets it one unit lower in
    // z than the jewel.
    words.SetEffect("Eff_Glow", 2, 2, -1, nullptr);
    words.SetEffectSelf("Eff_Flash", 3);
    words.SetEffect("Eff_None", 2, 1, 0, nullptr);
    ASSERT_EQ(root.Effects().size(), 2u) << "a missing template places nothing";
    engine::Object& glow = *root.Effects()[0];
    EXPECT_EQ(glow.Parent(), presentation->Find(GachaRoot::EffectAnchorName));
    EXPECT_EQ(glow.Name(), "Eff_Glow");
    EXPECT_EQ(glow.LocalScale(), (engine::Vector3{2, 2, 1}));
    const engine::Vector3 jewel = presentation->Find("jewel_pivot/jewel_02")->Position();
    EXPECT_NEAR(glow.Position().x, jewel.x, 1e-3f);
    EXPECT_NEAR(glow.Position().z, jewel.z - 1, 1e-3f);
    // SetEffectSelf hangs its effect on the presentation itself, not on the effect anchor.
    EXPECT_EQ(root.Effects()[1]->Parent(), presentation);
    words.ChangeGachaEffectStone("center", 0);
    EXPECT_TRUE(presentation->Find(GachaRoot::LeBackdrop)->ActiveSelf());
    // The effects are destroyed by the skip, so glow must not be read below this.
    root.SkipChangeEffect();
    test.Step();
    EXPECT_TRUE(root.Effects().empty()) << "a skip clears the effects";
    test.runtime.DestroyImmediate(*presentation);
    EXPECT_EQ(words.GachaRoot(), nullptr) << "no presentation, no root for the words";
}

TEST_F(GachaRootTest, CenterWithNothingPromotedRaisesTheBackdropToTheHighestShown) {
    GachaRoot& root = Present({3, 3});
    test.Step();
    ASSERT_TRUE(root.UpperURList.empty());
    // The start has already raised the UR backdrop for {3, 3}. Swapping the two by hand makes the
    // work of center visible.
    presentation->Find(GachaRoot::UrBackdrop)->SetActive(false);
    presentation->Find(GachaRoot::LowBackdrop)->SetActive(true);
    root.ChangeGachaEffectStone("center", 0);
    EXPECT_TRUE(presentation->Find(GachaRoot::UrBackdrop)->ActiveSelf());
    EXPECT_FALSE(presentation->Find(GachaRoot::LowBackdrop)->ActiveSelf());
}

TEST_F(GachaRootTest, WithoutTheEffectAnchorNothingIsPlaced) {
    GachaRoot& root = Present({1, 4});
    test.Step();
    // Eff_Glow does have a template, as the test of the words shows, so the null result comes from
    // the missing anchor alone.
    test.runtime.DestroyImmediate(*presentation->Find(GachaRoot::EffectAnchorName));
    EXPECT_EQ(root.SetEffect("Eff_Glow", 1, 1, 0, nullptr), nullptr);
}

TEST_F(GachaRootTest, ABlurEventOfItsAnimatorBlursTheGachaCameraForTheEventsTime) {
    // Has to stand under this name before the event fires, since the blur is looked for on this
    // object.
    engine::Object& camera = test.Create(GachaRoot::GachaCameraName);
    GachaRoot& root = Present({1, 1});
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = 3;
    engine::AnimationEvent blur;
    blur.time = 0.1f;
    blur.functionName = "Blur";
    // The event's float is the length of the blur and has to arrive unchanged as BlurMainTime.
    blur.floatParameter = 0.8f;
    clip->events = {blur};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"Blur", clip}};
    root.GetComponent<engine::Animator>()->SetController(controller);
    // The root holds its animator for the opening's first frames.
    test.Step(15);
    const auto* effect = camera.GetComponent<PostEffectBlur>();
    ASSERT_NE(effect, nullptr) << logged;
    EXPECT_FLOAT_EQ(effect->BlurMainTime(), 0.8f);
    EXPECT_EQ(effect->Center(), (engine::Vector2{0, 0}));
}

TEST_F(GachaRootTest, TheSkipEndsThePresentationOnceAndGivesTheCamerasBack) {
    GachaRoot& root = Present({1, 4, 2});
    test.Step(3);
    // SkipChangeEffect moves on by one stage, whereas SetSkip ends the whole presentation by the
    // next frame, even with a promotion still to play.
    root.SetSkip();
    test.Step();
    EXPECT_EQ(Root(), nullptr);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(mainCamera->ActiveSelf());
    EXPECT_EQ(test.runtime.Find(GachaRoot::SkipButtonName), nullptr);
}

TEST_F(GachaRootTest, ANewRewardHidesTheSkipButtonAndOneNotNewShowsIt) {
    for (const bool lastIsNew : {true, false}) {
        GachaRoot& root = Present({});
        // Set before the first step, so that the start finds these rewards. SetNext passes over
        // both and the last one decides the button: not new then new leaves it hidden, new then
        // not new leaves it shown. Running both orders shows that the button is switched in either
        // direction.
        root.RewardQueue = {Reward(1, !lastIsNew), Reward(1, lastIsNew)};
        test.Step();
        engine::Object* skip = root.SkipObject();
        ASSERT_NE(skip, nullptr);
        root.SetNext();
        EXPECT_EQ(skip->ActiveSelf(), !lastIsNew);
        EXPECT_EQ(root.RewardList.size(), 2u) << "rewards passed over stay in the list";
        test.Step();
        EXPECT_EQ(Root(), nullptr) << "types without a reveal are passed over";
    }
    // One end for each of the two presentations.
    EXPECT_EQ(ends, 2);
}

TEST_F(GachaRootTest, TheSceneSeesAPresentationBelowIt) {
    EXPECT_FALSE(GachaRoot::OpenBelow(*sceneManager));
    // No step follows: the presentation is seen as soon as it exists, before its first frame.
    Present({1});
    EXPECT_TRUE(GachaRoot::OpenBelow(*sceneManager));
    presentation->SetActive(false);
    EXPECT_FALSE(GachaRoot::OpenBelow(*sceneManager)) << "only an active one";
}

}  // namespace
