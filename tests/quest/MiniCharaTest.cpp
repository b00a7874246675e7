/*
 * Exercises the mini character of the quest maps: the choice between the party leader and the
 * carriage, the cross-fade between figures, motions and facing, and the fault paths of its
 * placing. The base fixture builds it from sample bundles; the tests then set a figure with
 * SetCharacter or SetLeader, move the object and step frames by hand. Facing of a party figure
 * follows movement only while a route map is open, so a derived fixture opens one. Faults are read
 * from the collected log text.
 */
#include "quest/routes/MiniChara.h"

#include "BareRouteMap.h"
#include "MotionFixture.h"
#include "battle/flow/ShadowBehaviour.h"
#include "content/MasterData.h"
#include "content/MasterGameConstant.h"
#include "engine/CanvasGroup.h"
#include "engine/Object.h"
#include "engine/Outline.h"
#include "quest/map/TestPosFix.h"
#include "quest/routes/EpisodeQuest.h"
#include "script/CharaAlphaAnimationBehaviour.h"
#include "script/CharacterBodyBehaviour.h"
#include "script/CharacterManager.h"
#include "state/SaveData.h"
#include "state/SaveUser.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryQuestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int32_t MiniCharaTestLeader = 10001;
// Quest id stored in the carriage's constant. The message expected in the fault table quotes it as
// 8, so the two must change together.
constexpr int32_t MiniCharaTestQuest = 8;

struct MiniCharaTest : script_test::MotionFixture {
    void SetUp() override {
        MotionFixture::SetUp();
        SaveData::Reset();
        MasterData::Reset();
        // Returns from this SetUp only, so a derived SetUp has to ask IsSkipped before it uses
        // chara, which is still null then.
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        CopyBuiltinTemplates();
        // The shared materials and the two figures used here: c99999 is the carriage and c10001
        // the leader.
        for (const char* bundle : {"Download/Other/Pack_Material", "Download/Character/Pack_c99999", "Download/Character/Pack_c10001"})
            ASSERT_TRUE(CopySample(bundle));
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/Other/Pack_Material"));
        test.Create("CharacterManager").AddComponent<CharacterManager>();
        engine::Object& object = test.Create("MiniChara");
        // The child is made before the component, so it is already there when MiniChara looks for
        // its shadow.
        test.Create("CanvasCharaShadow", &object);
        chara = &object.AddComponent<MiniChara>();
        test.Step();
    }
    void TearDown() override {
        SaveData::Reset();
        MasterData::Reset();
        MotionFixture::TearDown();
    }
    /// A party whose first member is the character.
    static void GiveParty(int32_t charaId) {
        // Party 2 is the current one. Party 1 comes first in the list and points to character 6,
        // which is not owned, so a lookup that ignored the party number would find no leader.
        SaveData::User()->CurrentPartyNumber = 2;
        auto other = std::make_shared<SaveParty>();
        other->party_number = 1;
        other->user_character_id = 6;
        auto member = std::make_shared<SaveParty>();
        member->party_number = 2;
        member->user_character_id = 7;
        SaveData::PartyList() = {other, member};
        auto owned = std::make_shared<SaveCharacter>();
        owned->id = 7;
        owned->chara_id = charaId;
        SaveData::CharacterList() = {owned};
    }
    static void GiveCarriageQuest(bool cleared) {
        // The constant holds the quest id as text. Each call replaces the quest's record, so a
        // test can call this again to move from uncleared to cleared.
        MasterData::gameConstant()[MiniChara::CarriageConstant] =
            std::make_shared<const MasterGameConstant>(MiniChara::CarriageConstant, std::to_string(MiniCharaTestQuest));
        auto quest = std::make_shared<SaveQuest>();
        quest->cleared = cleared;
        SaveData::QuestList()[MiniCharaTestQuest] = quest;
    }
    std::vector<std::string> Figures() const {
        std::vector<std::string> names;
        // Takes the children whose names begin with a small c, the figures. CanvasCharaShadow
        // begins with a capital and is left out.
        for (const engine::Object* child : chara->GetObject().Children())
            if (child->Name().starts_with('c')) names.push_back(child->Name());
        return names;
    }
    static float AlphaOf(const engine::Object& figure) { return figure.GetComponent<engine::CanvasGroup>()->Alpha(); }
    static std::string MotionOf(const engine::Object& figure) {
        return figure.GetComponent<CharacterBodyBehaviour>()->getMotionName();
    }

    MiniChara* chara = nullptr;
};

TEST_F(MiniCharaTest, IsFoundThroughTheObjectNamedMiniChara) {
    EXPECT_EQ(MiniChara::Instance(), chara);
    // The lookup must not hand out a remembered pointer once the object is gone.
    test.runtime.DestroyImmediate(chara->GetObject());
    EXPECT_EQ(MiniChara::Instance(), nullptr);
}

TEST_F(MiniCharaTest, ShowsTheLeaderUntilTheConstantsQuestIsCleared) {
    GiveParty(MiniCharaTestLeader);
    // An uncleared quest keeps the leader even when the carriage is allowed; clearing it below
    // brings c99999 for the same call.
    GiveCarriageQuest(false);
    engine::Object* leader = chara->SetLeader(true);
    ASSERT_NE(leader, nullptr);
    EXPECT_EQ(leader->Name(), "c10001");
    EXPECT_TRUE(chara->IsLeader());
    GiveCarriageQuest(true);
    engine::Object* carriage = chara->SetLeader(true);
    ASSERT_NE(carriage, nullptr);
    EXPECT_EQ(carriage->Name(), "c99999");
    // With false the quest is not considered, so the leader comes back although the quest is
    // cleared.
    EXPECT_EQ(chara->SetLeader(false)->Name(), "c10001");
}

TEST_F(MiniCharaTest, ThePlayerWithoutAPartyGetsNoFigure) {
    // The constant and the quest are both present, so the missing party is the only reason for
    // getting no figure.
    GiveCarriageQuest(false);
    EXPECT_EQ(chara->SetLeader(true), nullptr);
    EXPECT_TRUE(Figures().empty());
    EXPECT_NE(logged.find("the current party has no members"), std::string::npos) << logged;
}

// The two flags say which of the rows needed for the carriage choice exist; each case leaves one
// out.
struct MiniCharaMissingCase {
    bool constant;
    bool quest;
    const char* message;
};

class MiniCharaMissing : public MiniCharaTest, public testing::WithParamInterface<MiniCharaMissingCase> {};

TEST_P(MiniCharaMissing, LogsAndKeepsTheShownFigure) {
    GiveParty(MiniCharaTestLeader);
    // Passing false needs neither the constant nor the quest, so a figure can be shown before the
    // fault is provoked.
    engine::Object* shown = chara->SetLeader(false);
    ASSERT_NE(shown, nullptr);
    if (GetParam().constant)
        MasterData::gameConstant()[MiniChara::CarriageConstant] =
            std::make_shared<const MasterGameConstant>(MiniChara::CarriageConstant, std::to_string(MiniCharaTestQuest));
    if (GetParam().quest) SaveData::QuestList()[MiniCharaTestQuest] = std::make_shared<SaveQuest>();
    EXPECT_EQ(chara->SetLeader(true), shown);
    // Long enough for a cross-fade to finish, so a wrongly started change would show in the list
    // of figures.
    test.Step(10);
    EXPECT_EQ(Figures(), std::vector<std::string>{"c10001"});
    EXPECT_NE(logged.find(GetParam().message), std::string::npos) << logged;
}

INSTANTIATE_TEST_SUITE_P(Faults, MiniCharaMissing,
                         testing::Values(MiniCharaMissingCase{false, true, "no game constant QUESTMAP_MINICHARA_CHANGE"},
                                         MiniCharaMissingCase{true, false, "the carriage's quest 8 is unknown"}));

TEST_F(MiniCharaTest, ANewFigureFadesInWhileTheOldOneFadesOutAndGoes) {
    engine::Object* first = chara->SetCharacter(MiniCharaTestLeader);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(AlphaOf(*first), 0);
    // The fade takes seven frames in all: not done after five, done after two more.
    test.Step(5);
    EXPECT_LT(AlphaOf(*first), 1);
    test.Step(2);
    EXPECT_FLOAT_EQ(AlphaOf(*first), 1);
    // Watches the old figure, which is destroyed when its fade ends; the plain pointer would then
    // be unusable.
    engine::Ref<engine::Object> old = first;
    engine::Object* second = chara->SetCharacter(MiniChara::CarriageId);
    ASSERT_NE(second, nullptr);
    test.Step(3);
    EXPECT_GT(AlphaOf(*second), 0);
    EXPECT_LT(AlphaOf(*second), 1);
    ASSERT_TRUE(old);
    EXPECT_LT(AlphaOf(*old), 1);
    EXPECT_GT(AlphaOf(*old), 0);
    // Three frames have been stepped since the change. The limit of 30 ends the loop if the fade
    // never completes.
    int frames = 3;
    while (AlphaOf(*second) < 1 && frames < 30) test.Step(), ++frames;
    EXPECT_EQ(frames, 7);  // 0.2 s at 30 frames per second, from the frame after the one of the call
    // The old figure goes one frame after the new one is fully visible.
    test.Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(Figures(), std::vector<std::string>{"c99999"});
}

TEST_F(MiniCharaTest, TheShownIdChangesNothing) {
    engine::Object* first = chara->SetCharacter(MiniCharaTestLeader);
    test.Step(10);
    EXPECT_EQ(chara->SetCharacter(MiniCharaTestLeader), first);
    test.Step();
    EXPECT_FLOAT_EQ(AlphaOf(*first), 1);
    // The first fade's component is gone after ten frames, and the repeated call has not added
    // another.
    EXPECT_EQ(first->GetComponents<CharaAlphaAnimationBehaviour>().size(), 0u);
    EXPECT_EQ(Figures(), std::vector<std::string>{"c10001"});
}

TEST_F(MiniCharaTest, AFigureIsPlacedInPerspectiveAndOutlinedTwice) {
    engine::Object* figure = chara->SetCharacter(MiniCharaTestLeader);
    ASSERT_NE(figure, nullptr);
    EXPECT_NE(figure->GetComponent<TestPosFix>(), nullptr);
    engine::Object* image = figure->Find("Body/Image");
    ASSERT_NE(image, nullptr);
    // Two outlines on one image, shifted to opposite corners, darken both sides of the figure.
    const auto outlines = image->GetComponents<engine::Outline>();
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_EQ(outlines[0]->EffectDistance(), (engine::Vector2{1, -1}));
    EXPECT_EQ(outlines[1]->EffectDistance(), (engine::Vector2{-1, 1}));
    EXPECT_EQ(outlines[0]->EffectColor(), (engine::Color{0, 0, 0, 0.6f}));
    EXPECT_EQ(chara->GetCharacterBody(), figure->Find("Body"));
}

struct MiniCharaCarriageCase {
    // The sign of scaleX in each case is the facing, and its size is the CarrageScale set in the
    // test.
    engine::Vector3 step;  ///< per frame
    const char* motion;
    float scaleX;
};

class MiniCharaCarriage : public MiniCharaTest, public testing::WithParamInterface<MiniCharaCarriageCase> {};

TEST_P(MiniCharaCarriage, ThePlayedMotionAndFacingFollowTheMovement) {
    // A scale other than 1 shows that turning round keeps the size: x becomes 2 or -2 while y
    // stays 2.
    chara->CarrageScale = 2;
    engine::Object* carriage = chara->SetCharacter(MiniChara::CarriageId);
    ASSERT_NE(carriage, nullptr);
    test.Step();
    engine::Object& object = chara->GetObject();
    for (int i = 0; i < 3; ++i) {
        // Moved before the step, so each frame sees exactly this displacement since the last one.
        object.SetLocalPosition(object.LocalPosition() + GetParam().step);
        test.Step();
    }
    EXPECT_EQ(MotionOf(*carriage), GetParam().motion);
    EXPECT_FLOAT_EQ(carriage->Find("Body")->LocalScale().x, GetParam().scaleX);
    EXPECT_FLOAT_EQ(carriage->Find("Body")->LocalScale().y, 2);
}

TEST_F(MiniCharaTest, SlowCarriageMovementCountsAsStandingStill) {
    chara->CarrageScale = 2;
    engine::Object* carriage = chara->SetCharacter(MiniChara::CarriageId);
    test.Step();
    engine::Object& object = chara->GetObject();
    // Sets the carriage walking and facing the other way first, so that the return to rest below
    // is a real change.
    object.SetLocalPosition({3, -2, 0});
    test.Step();
    EXPECT_EQ(MotionOf(*carriage), "walk_front");
    for (int i = 0; i < 10; ++i) {
        // About 0.0085 per frame counts as standing. Ten such moves add up to 0.06 on each axis,
        // and the carriage still rests, so its drifts are not summed as those of a party figure
        // are.
        object.SetLocalPosition(object.LocalPosition() + engine::Vector3{0.006f, 0.006f, 0});
        test.Step();
    }
    EXPECT_EQ(MotionOf(*carriage), "wait");
    EXPECT_EQ(carriage->Find("Body")->LocalScale(), (engine::Vector3{2, 2, 1}));
}

// The sign of y picks the motion: up is walk_back, down is walk_front. The two pictures face
// opposite ways, so x is mirrored when the signs of x and y differ: (3, -2) gives -2 and (-3, -2)
// gives 2. In the last case 0.02 sideways is enough to count as movement.
INSTANTIATE_TEST_SUITE_P(Moves, MiniCharaCarriage,
                         testing::Values(MiniCharaCarriageCase{{3, 2, 0}, "walk_back", 2},
                                         MiniCharaCarriageCase{{-3, 2, 0}, "walk_back", -2},
                                         MiniCharaCarriageCase{{3, -2, 0}, "walk_front", -2},
                                         MiniCharaCarriageCase{{-3, -2, 0}, "walk_front", 2},
                                         MiniCharaCarriageCase{{0.02f, 0.001f, 0}, "walk_back", 2}));

TEST_F(MiniCharaTest, TheCarriageRestsOnceItStops) {
    engine::Object* carriage = chara->SetCharacter(MiniChara::CarriageId);
    test.Step();
    engine::Object& object = chara->GetObject();
    object.SetLocalPosition({10, -10, 0});
    test.Step();
    EXPECT_EQ(MotionOf(*carriage), "walk_front");
    // One frame without movement is enough to go back to the waiting motion.
    test.Step();
    EXPECT_EQ(MotionOf(*carriage), "wait");
    EXPECT_TRUE(carriage->GetComponent<CharacterBodyBehaviour>()->GetMotionRepeat(false));
    EXPECT_FLOAT_EQ(carriage->Find("Body")->LocalScale().x, 1);
}

TEST_F(MiniCharaTest, TheCarriageTakesTheShadowsUpAndTheLeaderBringsThemBack) {
    GiveParty(MiniCharaTestLeader);
    GiveCarriageQuest(true);
    engine::Object* shadow = chara->Shadow.Get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->LocalScale(), (engine::Vector3{1.5f, 1.5f, 1.5f}));
    // Gives the shadow a child, since the scale is applied to the children and the loops below
    // would otherwise have nothing of this test's to check.
    auto& ground = test.Create("ground", shadow).AddComponent<ShadowBehaviour>();
    (void)ground;
    chara->SetLeader(true);
    for (const engine::Object* child : shadow->Children()) EXPECT_EQ(child->LocalScale(), (engine::Vector3{1.5f, 1.5f, 1}));
    chara->SetLeader(false);
    for (const engine::Object* child : shadow->Children()) EXPECT_EQ(child->LocalScale(), engine::Vector3::One());
}

TEST_F(MiniCharaTest, AFigureWhoseNameIsNoNumberIsNoLeader) {
    GiveParty(MiniCharaTestLeader);
    // The name begins like a figure's, but what follows the c cannot be read as a number. It must
    // be passed over, and must not hide the real leader added afterwards.
    test.Create("cabc", &chara->GetObject());
    EXPECT_FALSE(chara->IsLeader());
    chara->SetCharacter(MiniCharaTestLeader);
    EXPECT_TRUE(chara->IsLeader());
}

TEST_F(MiniCharaTest, MotionsGoToEveryFigureButTheCarriage) {
    engine::Object* figure = chara->SetCharacter(MiniCharaTestLeader);
    chara->setMotion("walk");
    EXPECT_EQ(MotionOf(*figure), "walk");
    engine::Object* carriage = chara->SetCharacter(MiniChara::CarriageId);
    // No frame is stepped after the change, so the old figure still exists and can be read below.
    // The carriage keeps its own motion because that follows its movement.
    chara->setMotion("walk");
    EXPECT_EQ(MotionOf(*carriage), "wait");
    EXPECT_EQ(MotionOf(*figure), "walk");
}

TEST_F(MiniCharaTest, UpdatePrevPosTurnsTheFigureBackToItsDefaultFacing) {
    engine::Object* figure = chara->SetCharacter(MiniCharaTestLeader);
    engine::Object* body = figure->Find("Body");
    // Mirrors the body by hand, so the return to 1 is visible.
    body->SetLocalScale({-1, 1, 1});
    chara->GetObject().SetLocalPosition({40, 50, 0});
    chara->UpdatePrevPos();
    // The present place becomes the reference for the next movement, so the jump to it does not
    // count as walking.
    EXPECT_EQ(chara->prevPosition, (engine::Vector3{40, 50, 0}));
    EXPECT_FLOAT_EQ(body->LocalScale().x, 1);
}

/// The party figure under an open route map (an empty one of world symbol sym001).
struct MiniCharaFigureTest : MiniCharaTest {
    void SetUp() override {
        MiniCharaTest::SetUp();
        if (IsSkipped()) return;
        // Static state that could remain from an earlier test; it is cleared before a new route
        // map is opened.
        EpisodeQuest::Reset();
        figure = chara->SetCharacter(MiniCharaTestLeader);
        ASSERT_NE(figure, nullptr);
        body = figure->Find("Body");
        ASSERT_NE(quest_testing::OpenBareRouteMap(*this, false), nullptr);
        test.Step();
        // Measures movement from here on and leaves the figure facing 1, the start the tests
        // assume.
        chara->UpdatePrevPos();
    }
    void TearDown() override {
        EpisodeQuest::Reset();
        TemporaryData::Reset();
        MiniCharaTest::TearDown();
    }
    // Moves sideways and steps one frame, in which the facing is updated.
    void Move(float dx) {
        engine::Object& object = chara->GetObject();
        object.SetLocalPosition(object.LocalPosition() + engine::Vector3{dx, 0, 0});
        test.Step();
    }
    // 1 is the default facing, -1 the mirrored one.
    float Facing() const { return body->LocalScale().x; }

    engine::Object* figure = nullptr;
    engine::Object* body = nullptr;
};

TEST_F(MiniCharaFigureTest, FacesTheWayItWalks) {
    // Pairs of a move and the facing after it. The move of 0 keeps the -1 of the move before, so
    // standing still does not turn the figure.
    const std::vector<std::pair<float, float>> walk{{5, 1}, {-5, -1}, {-5, -1}, {0, -1}, {5, 1}};
    for (const auto& [dx, facing] : walk) {
        Move(dx);
        EXPECT_FLOAT_EQ(Facing(), facing) << "after a move of " << dx;
    }
}

TEST_F(MiniCharaFigureTest, SmallDriftsAddUpUntilTheyCount) {
    Move(-5);
    ASSERT_FLOAT_EQ(Facing(), -1);
    // Too small to count, so prevPosition stays at -5 and the drift is kept. The next 0.006 makes
    // 0.012 since then, which counts: the figure turns and prevPosition moves to -4.988.
    Move(0.006f);
    EXPECT_FLOAT_EQ(Facing(), -1);
    EXPECT_FLOAT_EQ(chara->prevPosition.x, -5);
    Move(0.006f);
    EXPECT_FLOAT_EQ(Facing(), 1);
    EXPECT_FLOAT_EQ(chara->prevPosition.x, -5 + 0.012f);
}

TEST_F(MiniCharaFigureTest, ScaleRevFlipsTheFigureOnce) {
    // A request for one flip: the frame that carries it out resets the flag, so the second frame
    // does not flip the figure back.
    chara->ScaleRev = true;
    test.Step();
    EXPECT_FLOAT_EQ(Facing(), -1);
    EXPECT_FALSE(chara->ScaleRev);
    test.Step();
    EXPECT_FLOAT_EQ(Facing(), -1);
}

TEST_F(MiniCharaFigureTest, WithoutARouteMapTheFigureKeepsItsFacing) {
    test.runtime.DestroyImmediate(EpisodeQuest::Instance()->GetObject());
    // The object is destroyed and the static state reset as well, so no route map can be found. A
    // move of -5 would otherwise give -1.
    EpisodeQuest::Reset();
    Move(-5);
    EXPECT_FLOAT_EQ(Facing(), 1);
}

struct MiniCharaGroupPosFaultCase {
    const char* name;
    bool routeMap;
    const char* message;
};

class MiniCharaGroupPosFault : public MiniCharaFigureTest, public testing::WithParamInterface<MiniCharaGroupPosFaultCase> {};

TEST_P(MiniCharaGroupPosFault, LogsAndLeavesTheSessionAndThePlace) {
    // Either the route map stays but has an episode without any groups, so 99 cannot be found, or
    // there is no route map at all.
    if (GetParam().routeMap) {
        EpisodeQuest::Instance()->m_Episode = std::make_shared<SaveQuestEpisode>();
    } else {
        test.runtime.DestroyImmediate(EpisodeQuest::Instance()->GetObject());
        EpisodeQuest::Reset();
    }
    TemporaryQuestData& session = TemporaryData::QuestData();
    // The ids and the place differ from their defaults, so a write before the fault is noticed
    // would show up in the checks below.
    session.selected_group_id = 99;
    session.quest_group_id = 7;
    chara->GetObject().SetLocalPosition({30, 40, 0});
    chara->SetQuestGroupPos();
    EXPECT_EQ(session.quest_group_id, 7);
    EXPECT_EQ(chara->GetObject().LocalPosition(), (engine::Vector3{30, 40, 0}));
    EXPECT_NE(logged.find(GetParam().message), std::string::npos) << logged;
}

INSTANTIATE_TEST_SUITE_P(Faults, MiniCharaGroupPosFault,
                         testing::Values(MiniCharaGroupPosFaultCase{"NoRouteMap", false, "no route map to stand on"},
                                         MiniCharaGroupPosFaultCase{"UnknownGroup", true, "the selected group 99 is unknown"}),
                         [](const testing::TestParamInfo<MiniCharaGroupPosFaultCase>& info) { return std::string(info.param.name); });

}  // namespace
