// Damage number receivers: the one-a-frame release, the four placement slots, the running offset and
// sizes of attribute hits, totals, recoveries, the critical sound, the developer number switch, the
// digit folders, the battle's pause and receivers that go before their numbers start.

#include "battle/BattleComponents.h"
#include "battle/flow/PauseBehaviour.h"
#include "battle/hud/BattleDamageNum.h"
#include "battle/hud/BattleDamagePopUp.h"
#include "battle/hud/BattleDamagePopUpParam.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/BattleSingleDamageDraw.h"
#include "battle/rules/BattleRandom.h"
#include "content/AssetBundleCache.h"
#include "content/SoundManager.h"
#include "engine/BuiltinResources.h"
#include "engine/EngineComponents.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ViewTemplate.h"
#include "script/ScriptComponents.h"
#include "script/TimeEventController.h"
#include "shell/TimeUtil.h"
#include "support/MapAssetResolver.h"
#include "support/ScriptedRandomSource.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Whatever is not set here keeps DamageData's own defaults, PopupAttribute among them. An
// advantage of 1 is an advantage hit, -1 a disadvantage and 0 neutral, as the cases of
// DamagePopUpAdvantage use it.
DamageData PopUpHit(int32_t damage, int32_t advantage = 0, bool critical = false) {
    DamageData hit;
    hit.Damage = damage;
    hit.IsAdvantageAttr = advantage;
    hit.IsCritical = critical;
    hit.AttackerIsPc = true;
    return hit;
}

// Puts one receiver on a child of an enemy, so that expected world positions are plain sums, and
// keeps the log as text because sounds and warnings are checked there. The pointers are borrowed
// from the runtime and dangle once a test destroys what they point at.
class DamagePopUpTest : public testing::Test {
protected:
    void SetUp() override {
        const char* folder = std::getenv("CLIENT_SAMPLE_BUNDLES");
        // A skip here leaves SetUp at once with the pointers still null. The test body is not run
        // then, but TearDown is, so TearDown must not touch them.
        if (!folder) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        // The stores are static and outlive a test, so whatever an earlier test in the same
        // process left has to go before the bundles are loaded.
        ResetStores();
        AssetBundleCache::UseBuiltinResources(
            std::make_shared<engine::BuiltinResources>(std::filesystem::path(folder).parent_path()));
        ASSERT_TRUE(AssetBundleCache::LoadResidents());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        engine::ComponentRegistry& registry = test.runtime.Registry();
        engine::RegisterEngineComponents(registry);
        RegisterScriptComponents(registry);
        RegisterBattleComponents(registry);
        // The sink holds this fixture by pointer, so it must be removed before the fixture goes.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) { logged += std::string(line) + "\n"; });
        test.Create("SoundManager").AddComponent<SoundManager>();
        // The tuning and the root below are the two things a number needs to start.
        // WithoutTheTuningOrTheRootNothingStarts takes them away one at a time.
        param = &test.Create("BattleDamagePopUpParam").AddComponent<BattleDamagePopUpParam>();
        root = &test.Create(BattleDamagePopUp::RootName);
        engine::Object& enemy = test.Create("Enemy");
        enemy.SetLocalPosition({300, 200, 0});
        engine::Object& damage = test.Create("damage", &enemy);
        damage.SetLocalPosition({0, 40, 0});
        receiver = &damage.AddComponent<BattleDamagePopUp>();
        // Runs the first frame before anything is queued, so that the frames a test counts are
        // those after its own calls.
        test.Step();
    }
    void TearDown() override {
        // Has to happen before the members are destroyed: logged is declared after test and so is
        // destroyed first, and a line logged while the runtime goes down would be appended to a
        // dead string.
        engine::SetLogSink(nullptr);
        ResetStores();
    }
    static void ResetStores() {
        AssetBundleCache::Reset();
        TimeUtil::Reset();
        BattleRandom::Reset();
        BattleDamagePopUpParam::Reset();
    }

    // Gives the entries per slot in slot order. An entry counts for as long as the receiver keeps
    // it in ObjList, so a number that has gone shows up as a smaller count only after the receiver
    // has dropped it.
    std::vector<std::size_t> SlotSizes(const BattleDamagePopUp::SlotArray& slots) const {
        std::vector<std::size_t> sizes;
        for (const auto& slot : slots) sizes.push_back(slot.ObjList.size());
        return sizes;
    }
    std::vector<std::size_t> DamageSlots() const { return SlotSizes(receiver->DamageSlots()); }
    // New numbers are appended, so the last entry is the latest one. The result is null for an
    // empty slot, which callers that dereference it at once rule out by stepping enough frames
    // first.
    engine::Object* Newest(const BattleDamagePopUp::SlotArray& slots, std::size_t slot) const {
        const auto& list = slots[slot].ObjList;
        return list.empty() ? nullptr : list.back().Get();
    }
    static BattleSingleDamageDraw& Drawing(engine::Object& popUp) { return *popUp.GetComponent<BattleSingleDamageDraw>(); }
    /// The ones digit of a pop-up.
    static engine::Object& OnesDigit(engine::Object& popUp) { return Drawing(popUp).NumList.front()->GetObject(); }
    // Counts plays by the cue's log lines. The search resumes one character past each match, so
    // two plays give 2 and a cue that was not played gives 0.
    int CriticalSounds() const {
        int count = 0;
        const std::string cue = std::string("cue name = ") + BattleDamagePopUp::CriticalSe;
        for (std::size_t at = logged.find(cue); at != std::string::npos; at = logged.find(cue, at + 1)) ++count;
        return count;
    }

    testing_support::TestRuntime test;
    BattleDamagePopUpParam* param = nullptr;
    engine::Object* root = nullptr;
    BattleDamagePopUp* receiver = nullptr;
    std::string logged;
};

// The slot with the fewest entries wins and a tie goes to the lowest index: from 0,0,0,0 the first
// hit takes slot 0, and from 1,0,0,0 the second takes slot 1.
TEST_F(DamagePopUpTest, HitsOfOneFrameStartInConsecutiveFramesInTheLeastBusySlot) {
    for (int i = 0; i < 4; ++i) receiver->Damage(PopUpHit(10 + i));
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{0, 0, 0, 0})) << "nothing starts while called";
    test.Step();
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{1, 0, 0, 0}));
    test.Step();
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{1, 1, 0, 0}));
    test.Step();
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{1, 1, 1, 0}));
    test.Step();
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{1, 1, 1, 1}));
    engine::Object* first = Newest(receiver->DamageSlots(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Parent(), root);
    EXPECT_EQ(first->Name(), "popup_d");
    // The enemy at (300, 200) plus its child at (0, 40) gives (300, 240). The number hangs under
    // the root but starts at the receiver's world position.
    EXPECT_EQ(first->Position(), (engine::Vector3{300, 240, 0}));
    EXPECT_EQ(first->LocalScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_NE(first->GetComponent<PauseBehaviour>(), nullptr);

    // With all four alive a fifth goes to slot 0; once slot 2's pop-up has gone, the next goes there.
    receiver->Damage(PopUpHit(5));
    test.Step();
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{2, 1, 1, 1}));
    test.runtime.Destroy(*Newest(receiver->DamageSlots(), 2));
    // The frame lets the destroy take effect and the receiver drop the entry. Without it slot 2
    // could still count 1 and the next hit would tie into slot 1.
    test.Step();
    receiver->Damage(PopUpHit(6));
    test.Step();
    // The counts look unchanged because slot 2 fell to 0 and was filled again. The digit count
    // below tells the two numbers apart: the destroyed one showed 12 with two digits, the new one
    // shows 6 with one.
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{2, 1, 1, 1}));
    EXPECT_EQ(Drawing(*Newest(receiver->DamageSlots(), 2)).NumList.size(), 1u);
}

// Damages and recoveries wait in separate queues, so neither delays the other: one frame starts
// one of both.
TEST_F(DamagePopUpTest, ARecoveryAndAHitStartInTheSameFrameEachInItsOwnSlots) {
    receiver->SetRecoveryOffset({0, -10, 0});
    receiver->Recovery(120);
    receiver->Damage(PopUpHit(30));
    test.Step();
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{1, 0, 0, 0}));
    EXPECT_EQ(SlotSizes(receiver->RecoverySlots()), (std::vector<std::size_t>{1, 0, 0, 0}));
    engine::Object* recovery = Newest(receiver->RecoverySlots(), 0);
    ASSERT_NE(recovery, nullptr);
    EXPECT_EQ(recovery->Name(), "popup_r");
    // The receiver stands at y 240 and the recovery offset of -10 brings the number to 230.
    EXPECT_EQ(recovery->Position(), (engine::Vector3{300, 230, 0}));
    EXPECT_EQ(Drawing(*recovery).NumList.size(), 3u);
    EXPECT_EQ(receiver->TotalOffset(), 0);
}

// The offset moves by one step before the number is drawn and by the same step again after it. An
// advantage step of 8 draws at 8 and leaves 16; a disadvantage step of -1 draws at -1 and leaves
// -2.
struct PopUpAdvantageCase {
    const char* name;
    int32_t advantage;
    float drawnAt;
    float leftAt;
    float size;
};

class DamagePopUpAdvantage : public DamagePopUpTest, public testing::WithParamInterface<PopUpAdvantageCase> {};

TEST_P(DamagePopUpAdvantage, DrawsAtTheRaisedOffsetLeavesItRaisedTwiceAndSizesTheDigits) {
    const PopUpAdvantageCase& c = GetParam();
    // The second hit lands in slot 1, which starts the offset afresh first.
    for (int i = 0; i < 2; ++i) {
        receiver->Damage(PopUpHit(7, c.advantage));
        test.Step();
        // Both rounds must leave the same value. Were the offset carried into slot 1, the second
        // advantage hit would draw at 24 and leave 32.
        EXPECT_FLOAT_EQ(receiver->TotalOffset(), c.leftAt) << i;
    }
    // The digits move in from elsewhere; after 20 frames they rest at the slot's own offset plus
    // the running one, where they can be compared exactly.
    test.Step(20);
    for (std::size_t slot = 0; slot < 2; ++slot) {
        engine::Object& digit = OnesDigit(*Newest(receiver->DamageSlots(), slot));
        EXPECT_FLOAT_EQ(digit.LocalPosition().y, param->DamageOffsetVector[slot].y + c.drawnAt) << slot;
        EXPECT_FLOAT_EQ(digit.LocalScale().x, c.size) << slot;
    }
}

// The lambda turns the case's name into the test's suffix, so names must be unique and made of
// characters that GoogleTest accepts in a test name.
INSTANTIATE_TEST_SUITE_P(Hits, DamagePopUpAdvantage,
                         testing::Values(PopUpAdvantageCase{"Advantage", 1, 8, 16, 1.3f},
                                         PopUpAdvantageCase{"Disadvantage", -1, -1, -2, 0.8f},
                                         PopUpAdvantageCase{"Neutral", 0, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Slots 0 and 1 restart the running offset, slots 2 and 3 carry it on. Hits 1 and 2 leave 0, hit 3
// in slot 2 draws at 8 and leaves 16, and the neutral hit 4 in slot 3 draws at 16 without changing
// it.
TEST_F(DamagePopUpTest, AnAdvantageHitInAHigherSlotRaisesTheNextHitsAndATotalStartsAgainAtZero) {
    receiver->Damage(PopUpHit(1));
    receiver->Damage(PopUpHit(2));
    receiver->Damage(PopUpHit(3, 1));
    receiver->Damage(PopUpHit(4));
    test.Step(4);
    EXPECT_FLOAT_EQ(receiver->TotalOffset(), 16);
    // All four slots hold one entry now, so the total ties into slot 0 and the 16 is cleared
    // before it is drawn.
    receiver->Total(PopUpHit(1234));
    test.Step();
    EXPECT_FLOAT_EQ(receiver->TotalOffset(), 0);
    test.Step(30);
    EXPECT_FLOAT_EQ(OnesDigit(*Newest(receiver->DamageSlots(), 2)).LocalPosition().y, param->DamageOffsetVector[2].y + 8);
    EXPECT_FLOAT_EQ(OnesDigit(*Newest(receiver->DamageSlots(), 3)).LocalPosition().y, param->DamageOffsetVector[3].y + 16);
    engine::Object& total = *Newest(receiver->DamageSlots(), 0);
    EXPECT_EQ(Drawing(total).NumList.size(), 4u);
    EXPECT_FLOAT_EQ(OnesDigit(total).LocalPosition().y, param->DamageOffsetVector[0].y);
}

TEST_F(DamagePopUpTest, AMissInTheLowSlotsStartsTheOffsetAfresh) {
    receiver->Damage(PopUpHit(1, 1));
    test.Step();
    EXPECT_FLOAT_EQ(receiver->TotalOffset(), 16);
    receiver->Miss();
    // Slot 0 is taken, so the miss goes to slot 1, one of the two that restart the offset. It has
    // no digits but still takes a place among the damage slots.
    test.Step();
    EXPECT_FLOAT_EQ(receiver->TotalOffset(), 0);
    engine::Object* miss = Newest(receiver->DamageSlots(), 1);
    ASSERT_NE(miss, nullptr);
    EXPECT_EQ(miss->Name(), "popup_miss");
    EXPECT_TRUE(Drawing(*miss).NumList.empty());
}

TEST_F(DamagePopUpTest, TheCriticalSoundPlaysWhenThePopUpStarts) {
    receiver->Damage(PopUpHit(5));
    receiver->Damage(PopUpHit(50, 0, true));
    // Both hits are queued already, but this frame starts just the plain one. A sound played on
    // queueing would be counted here.
    test.Step();
    EXPECT_EQ(CriticalSounds(), 0);
    test.Step();
    EXPECT_EQ(CriticalSounds(), 1);
    // Further frames show that the running number does not play its cue again.
    test.Step(5);
    EXPECT_EQ(CriticalSounds(), 1);
}

TEST_F(DamagePopUpTest, TheDeveloperNumberSwitchRedrawsDamagesAndTotalsButNotRecoveries) {
    EXPECT_FALSE(param->DebugNumber);
    EXPECT_FALSE(param->PcNoDamage);
    param->DebugNumber = true;
    testing_support::ScriptedRandomSource random;
    // Two draws are scripted, one for the damage and one for the total. 4321 gives four digits and
    // 98 gives two, although both hits carry the one-digit 7; the recovery draws nothing and keeps
    // its 7.
    random.Int(10, 10000, 4321).Int(10, 10000, 98);
    // The source is a local passed by address. ResetStores resets BattleRandom when the test ends,
    // before another test draws from it.
    BattleRandom::Use(&random);
    receiver->Damage(PopUpHit(7));
    receiver->Total(PopUpHit(7));
    receiver->Recovery(7);
    // A damage and a total share one queue, so the two need two frames, while the recovery starts
    // in the first.
    test.Step(2);
    EXPECT_EQ(Drawing(*Newest(receiver->DamageSlots(), 0)).NumList.size(), 4u);
    EXPECT_EQ(Drawing(*Newest(receiver->DamageSlots(), 1)).NumList.size(), 2u);
    EXPECT_EQ(Drawing(*Newest(receiver->RecoverySlots(), 0)).NumList.size(), 1u);
}

struct PopUpFolderCase {
    const char* name;
    bool pc;
    int attribute;
    const char* folder;
};

// Not built on DamagePopUpTest: the folder is worked out from the hit alone by a static method, so
// these cases run without a runtime or the sample bundles.
class DamagePopUpFolder : public testing::TestWithParam<PopUpFolderCase> {};

TEST_P(DamagePopUpFolder, PicksTheDigitFolderOfTheHit) {
    const PopUpFolderCase& c = GetParam();
    DamageData hit;
    hit.AttackerIsPc = c.pc;
    // The cast lets a case pass a number beyond the named attributes, such as the 5 of
    // PcOutOfRange, which falls back to the enemy folder.
    hit.PopupAttribute = static_cast<Attribute>(c.attribute);
    EXPECT_EQ(BattleDamagePopUp::DigitFolder(hit), c.folder);
}

// The attribute counts just for a hit from the PC side: 1 gives the fire folder there, while the
// same 1 from an enemy gives the enemy folder.
INSTANTIATE_TEST_SUITE_P(
    Folders, DamagePopUpFolder,
    testing::Values(PopUpFolderCase{"PcNone", true, 0, "DamagPopUp/number_normal"},
                    PopUpFolderCase{"PcFire", true, 1, "DamagPopUp/number_fire"},
                    PopUpFolderCase{"PcWater", true, 2, "DamagPopUp/number_water"},
                    PopUpFolderCase{"PcEarth", true, 3, "DamagPopUp/number_earth"},
                    PopUpFolderCase{"PcWind", true, 4, "DamagPopUp/number_wind"},
                    PopUpFolderCase{"PcOutOfRange", true, 5, "DamagPopUp/number_enemy"},
                    PopUpFolderCase{"EnemyNone", false, 0, "DamagPopUp/number_enemy"},
                    PopUpFolderCase{"EnemyFire", false, 1, "DamagPopUp/number_enemy"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagePopUpTest, TwentyHitsInOneFrameComeOutOverTwentyFrames) {
    for (int i = 0; i < 20; ++i) receiver->Damage(PopUpHit(i));
    // One number is added per frame, so frame 7 shows 7. Frame 21 checks that nothing follows the
    // twentieth, and the total of 20 also means that the first has not ended by then. The hit of 0
    // gets its number like the rest.
    for (std::size_t frame = 1; frame <= 21; ++frame) {
        test.Step();
        EXPECT_EQ(root->Children().size(), std::min<std::size_t>(frame, 20)) << frame;
    }
    EXPECT_EQ(receiver->QueuedDamages(), 0u);
}

TEST_F(DamagePopUpTest, APausedPopUpHoldsItsDigitsMotionsAndFadesAndStaysUntilResumed) {
    receiver->Damage(PopUpHit(1234));
    test.Step(3);
    engine::Object* popUp = Newest(receiver->DamageSlots(), 0);
    ASSERT_NE(popUp, nullptr);
    // Becomes empty when the object goes, whereas the plain pointer would dangle. It is what the
    // checks and the loop below ask before the number is used.
    engine::Ref<engine::Object> alive(*popUp);
    engine::Object& digit = OnesDigit(*popUp);
    test.Step(8);
    popUp->GetComponent<PauseBehaviour>()->CharacterPause(true);
    const engine::Vector3 held = digit.LocalPosition();
    // As many frames as the loop further down allows a resumed number for its end, so one whose
    // lifetime ran on while paused would be gone here.
    test.Step(150);
    ASSERT_TRUE(alive);
    EXPECT_EQ(digit.LocalPosition(), held);
    EXPECT_FALSE(Drawing(*popUp).Enabled());
    popUp->GetComponent<PauseBehaviour>()->CharacterPause(false);
    test.Step(3);
    EXPECT_NE(digit.LocalPosition(), held);
    // The bound makes a number that does not end fail the expectation below instead of hanging the
    // test.
    for (int frame = 0; frame < 150 && alive; ++frame) test.Step();
    EXPECT_FALSE(alive) << "the pop-up ends once resumed";
    // One more frame for the receiver to drop the entry of the number that has gone.
    test.Step();
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{0, 0, 0, 0}));
}

TEST_F(DamagePopUpTest, NumbersWhoseReceiverWentBeforeTheyStartAreDropped) {
    TimeEventController& scheduler = *TimeEventController::getInstance();
    // Handed to the scheduler, which holds it while paused, then the receiver goes.
    receiver->Damage(PopUpHit(1));
    scheduler.SetPause(true);
    // The receiver hands its number over in this frame, which empties its queue, but the paused
    // scheduler does not start it. That leaves the number waiting with no receiver once the
    // destroy below is done.
    test.Step();
    EXPECT_EQ(receiver->QueuedDamages(), 0u);
    test.runtime.Destroy(*receiver);
    // The destroy must take effect while the scheduler is still paused, otherwise the number could
    // start before its receiver has gone.
    test.Step();
    scheduler.SetPause(false);
    test.Step(2);
    EXPECT_TRUE(root->Children().empty());

    // Still queued when the receiver's object goes.
    engine::Object& other = test.Create("other");
    other.AddComponent<BattleDamagePopUp>().Recovery(5);
    // Destroyed at once, with no frame in between, so the recovery never leaves the receiver's
    // queue. The first half covered a number already handed over.
    test.runtime.DestroyImmediate(other);
    test.Step(2);
    EXPECT_TRUE(root->Children().empty());
}

// A started number is a child of the root, not of the receiver, so destroying the receiver's
// object does not take it along.
TEST_F(DamagePopUpTest, AStartedPopUpOutlivesItsReceiver) {
    receiver->Damage(PopUpHit(9));
    test.Step();
    engine::Ref<engine::Object> popUp(Newest(receiver->DamageSlots(), 0));
    test.runtime.Destroy(receiver->GetObject());
    test.Step(10);
    EXPECT_TRUE(popUp);
}

TEST_F(DamagePopUpTest, WithoutTheTuningOrTheRootNothingStarts) {
    // The root is still there, so the tuning is the one missing piece in this half. The fixture's
    // param dangles from here on.
    test.runtime.DestroyImmediate(param->GetObject());
    receiver->Damage(PopUpHit(1));
    test.Step(2);
    test.runtime.DestroyImmediate(*root);
    // A new tuning takes the place of the first, so now just the root is missing and the second
    // warning has its own cause.
    test.Create("BattleDamagePopUpParam").AddComponent<BattleDamagePopUpParam>();
    receiver->Damage(PopUpHit(1));
    test.Step(2);
    EXPECT_EQ(DamageSlots(), (std::vector<std::size_t>{0, 0, 0, 0}));
    const std::string warning = "no tuning or no DamagePopupRoot";
    const std::size_t first = logged.find(warning);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(logged.find(warning, first + 1), std::string::npos) << "once for each missing piece";
}

TEST_F(DamagePopUpTest, TheHudAnswersTheScriptsDamageLinesThroughTheObjectsReceiver) {
    BattleHud hud;
    engine::Object& line = test.Create("total");
    // The object has no receiver yet, so this miss is lost. The later count of 2, for the total
    // and the second miss, shows that it was not kept.
    hud.Miss(line);
    hud.AddDamagePopUp(line);
    // Adding twice must leave one receiver; a second one would split the lines between two queues.
    hud.AddDamagePopUp(line);
    ASSERT_EQ(line.GetComponents<BattleDamagePopUp>().size(), 1u);
    auto* queue = line.GetComponent<BattleDamagePopUp>();
    hud.SetDamageOffset(line, {5, 6, 0});
    EXPECT_EQ(queue->DamageOffset(), (engine::Vector3{5, 6, 0}));
    hud.Total(line, PopUpHit(12));
    hud.Miss(line);
    EXPECT_EQ(queue->QueuedDamages(), 2u);
    test.Step(3);
    ASSERT_EQ(root->Children().size(), 2u);
    EXPECT_EQ(root->Children()[0]->Name(), "popup_d");
    // The object stands at the origin, so the number's position is the offset itself. The total
    // was queued first and is therefore the root's first child.
    EXPECT_EQ(root->Children()[0]->Position(), (engine::Vector3{5, 6, 0}));
    EXPECT_EQ(root->Children()[1]->Name(), "popup_miss");
}

// Runs without the fixture, as no bundles are needed, and so has to reset the static instance
// itself at both ends.
TEST(DamagePopUpParam, TheLastOneSetUpIsTheInstanceUntilItGoesAndTheTemplateTunesIt) {
    BattleDamagePopUpParam::Reset();
    testing_support::TestRuntime test;
    RegisterBattleComponents(test.runtime.Registry());
    EXPECT_EQ(BattleDamagePopUpParam::GetInstance(), nullptr);
    auto& first = test.Create("first").AddComponent<BattleDamagePopUpParam>();
    EXPECT_EQ(BattleDamagePopUpParam::GetInstance(), &first);
    testing_support::MapAssetResolver resolver;
    auto parsed = engine::ViewTemplate::Parse(
        R"({"name": "Tuning", "components": [{"type": "BattleDamagePopUpParam", "fields": {
            "DamageOffsetVector2": [1, 2, 3], "StayTime": 0.5, "DebugNumber": true, "DebugNumberMax": 99,
            "InMoveEaseType": "linear", "OutMoveEaseType": "noSuchCurve"}}]})",
        "Tuning", resolver);
    ASSERT_TRUE(parsed) << parsed.Error();
    engine::Object& tuning = parsed.Value()->Instantiate(test.runtime);
    BattleDamagePopUpParam* second = BattleDamagePopUpParam::GetInstance();
    ASSERT_EQ(second, tuning.GetComponent<BattleDamagePopUpParam>());
    // The digit at the end of a field's name is the index it fills: DamageOffsetVector2 sets entry
    // 2, and entry 1, which the template does not mention, keeps its default.
    EXPECT_EQ(second->DamageOffsetVector[2], (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(second->DamageOffsetVector[1], (engine::Vector3{75, 80, 0}));
    EXPECT_FLOAT_EQ(second->StayTime, 0.5f);
    EXPECT_TRUE(second->DebugNumber);
    EXPECT_EQ(second->DebugNumberMax, 99);
    EXPECT_EQ(second->InMoveEaseType, engine::Ease::linear);
    EXPECT_EQ(second->OutMoveEaseType, engine::Ease::easeInCirc) << "an unknown curve keeps the default";
    EXPECT_EQ(second->InFadeEaseType, engine::Ease::easeOutCirc);
    test.runtime.DestroyImmediate(tuning);
    // The first component still exists, yet the instance is null: when the current one goes, an
    // earlier one does not take over again.
    EXPECT_EQ(BattleDamagePopUpParam::GetInstance(), nullptr);
    BattleDamagePopUpParam::Reset();
}

}  // namespace
