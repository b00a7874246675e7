// Formations on the sample party: the check picks the first matching member in slot order whatever the
// destination order, a stunned or dead taker leaves too few destinations, a face-icon command tests its
// member alone; the activation's buffs, voice, effects, summon picture and summon script; the face-icon
// entry and its tap areas; the timers of the formation buffs and cool times; the summon picture's
// mirroring and its end.
#include "BattlePartyFixture.h"

#include "battle/BattleComponents.h"
#include "battle/flow/PauseManager.h"
#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/FormationStatus.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcData.h"
#include "battle/party/SummonElementEffect.h"
#include "battle/rules/CharacterBuffStatus.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterFormationPattern.h"
#include "content/MasterLayoutElementStone.h"
#include "content/MasterOriginalSkillActive.h"
#include "content/SoundManager.h"
#include "content/SoundSurroundings.h"
#include "engine/Button.h"
#include "engine/Log.h"
#include "script/TvActionScript.h"
#include "shell/TimeUtil.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using battle_party_testing::BattlePartyFixture;

// Fires formations on a started party and checks what they leave in the battle data, the scene and
// the log. The fixture gives the first three records a stone with a pattern and two buffs, then
// starts the party. Tests either write finished moves with EndMovesOn and call OnFormaitionStart,
// or go through the trace input and let frames run. Master data, buff status, pauses, the log sink
// and the sound surroundings outlive a single test, so TearDown resets them.
struct FormationBattleScene final : SoundSurroundings {
    SoundSceneKind SceneKind() const override { return SoundSceneKind::Battle; }
};

/// The stones of the three main members: slot 0 covers 1 5 9, slots 1 and 2 both cover 7 8 9. The
/// sample stones have bundles with a standing picture and a "SUMMON" script; 20009's layout mirrors.
constexpr int32_t FormationStones[] = {20009, 20001, 20002};
// At 0.05 seconds a frame the cool time lasts 40 frames and the two buffs about 4 and 10. The buff
// lengths have to differ, or the timer test could not tell which of them starts the cool time.
constexpr float FormationCoolTime = 2.0f;
constexpr float FormationShortBuff = 0.2f;
constexpr float FormationLongBuff = 0.5f;

class BattlePartyFormationTest : public BattlePartyFixture {
protected:
    // The base builds the board and the records first; a fatal failure there only leaves that
    // function, hence the check. StartParty comes near the end so that stones, master data and
    // scene objects are in place when the first frame builds the party.
    void SetUp() override {
        BattlePartyFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        CharacterBuffStatus::Reset();
        PauseManager::ClearAll();
        RegisterBattleComponents(test.runtime.Registry());
        ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
        test.Create("EffectBack");
        summon = &test.Create("SummonElementEffect").AddComponent<SummonElementEffect>();
        trace = &test.Create("FormationPanelTraceController").AddComponent<FormationPanelTraceController>();
        engine::Object& header = test.Create("Header");
        for (int32_t slot = 1; slot <= BattleHeaderUI::FormationSlotCount; ++slot)
            test.Create("Face", &test.Create("Face" + std::to_string(slot), &header)).AddComponent<engine::Button>();
        header.AddComponent<BattleHeaderUI>();
        MasterData::originalSkillActive()[1] = Buff(1, FormationShortBuff);
        MasterData::originalSkillActive()[2] = Buff(2, FormationLongBuff);
        // Slots 1 and 2 hold the same panels in opposite order, so a trace over them matches both
        // and shows that slot order decides.
        const int32_t patterns[][3] = {{1, 5, 9}, {7, 8, 9}, {9, 8, 7}};
        for (std::size_t slot = 0; slot < 3; ++slot)
            GiveStone(records[slot], FormationStones[slot], patterns[slot][0], patterns[slot][1], patterns[slot][2]);
        // The two rows differ only in stone number and last value, 1 for the mirrored picture and
        // 0 for the plain one. Stone 20002 gets no row, which the layout test depends on.
        MasterData::layoutElementStone()[20009] =
            std::make_shared<const MasterLayoutElementStone>(20009, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1.0f);
        MasterData::layoutElementStone()[20001] =
            std::make_shared<const MasterLayoutElementStone>(20001, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0.0f);
        for (std::size_t i = 0; i < records.size(); ++i) records[i]->SetPartyIndex(static_cast<int32_t>(i));
        StartParty();
        test.Step();
    }
    void TearDown() override {
        // The sink set by ListenToSounds writes into this fixture and the sound surroundings point
        // at its scene member, so both are dropped before the fixture is destroyed.
        engine::SetLogSink({});
        SetSoundSurroundings(nullptr);
        PauseManager::ClearAll();
        CharacterBuffStatus::Reset();
        MasterData::Reset();
        BattlePartyFixture::TearDown();
    }

    static std::shared_ptr<const MasterOriginalSkillActive> Buff(int32_t id, float seconds) {
        return std::make_shared<const MasterOriginalSkillActive>(id, EffectType::ATK_UP, seconds, RangeType::Own, 10.0f,
                                                                 MasterOriginalSkillEffect::Conditions{});
    }
    /// A stone of its own skill and pattern (both numbered after the stone), with two buffs.
    static void GiveStone(const std::shared_ptr<TemporaryBattleCharacter>& record, int32_t stone, int32_t a, int32_t b,
                          int32_t c) {
        // The stone row carries the skill's number and the skill row the pattern's, so one shared
        // number links all three. The contents 1 and 2 are the buff rows made in SetUp.
        MasterData::formationPatternList()[stone] = std::make_shared<const MasterFormationPattern>(stone, a, b, c);
        MasterData::elementSkillActive()[stone] = std::make_shared<const MasterElementSkillActive>(
            stone, "", "", stone, FormationCoolTime, MasterOriginalSkillContents::Contents{1, 2});
        MasterData::elementStoneList()[stone] = std::make_shared<const MasterElementStone>(
            stone, "", Attribute{}, Rarity{}, stone, 0.0f, 1, 0, 0, 0, 0, "");
        record->m_MasterElementStoneId = stone;
    }

    /// Each main member's last move ends on the panel, carrying the face-icon member when given.
    void EndMovesOn(const std::vector<int32_t>& panels, const std::shared_ptr<TemporaryBattleCharacter>& touched = {}) {
        // Writes the last move straight into the records, so nobody has to walk. Dead and stunned
        // members get a destination too; leaving them out is the job of the check under test.
        for (std::size_t slot = 0; slot < panels.size(); ++slot)
            records[slot]->SetLastPanelMoveData(PcMoveData(touched, panels[slot]));
    }
    static std::size_t BuffsOf(int32_t invoker) {
        // One activation adds two entries, one per buff of the stone: 2 means activated once, 4
        // would mean twice.
        const auto& list = TemporaryData::BattleData().FormationBuffInfoList();
        return static_cast<std::size_t>(
            std::count_if(list.begin(), list.end(), [&](const auto& info) { return info.invokerIndex == invoker; }));
    }
    /// The cues played from now on, in order.
    std::vector<std::string>& ListenToSounds() {
        SetSoundSurroundings(&scene);
        test.Create("SoundManager").AddComponent<SoundManager>();
        // Cues are read from the log: the name starts 11 characters on, the length of the marker,
        // and runs to the next comma or, without one, to the end of the line. The returned
        // reference keeps growing as cues play. A test that installs its own sink replaces this
        // one and hears nothing more.
        engine::SetLogSink([this](engine::LogLevel, std::string_view line) {
            const auto at = line.find("cue name = ");
            if (at == std::string_view::npos) return;
            const auto name = line.substr(at + 11);
            heard.emplace_back(name.substr(0, name.find(',')));
        });
        return heard;
    }
    std::vector<engine::Object*> Named(const engine::Object& parent, const std::string& name) const {
        std::vector<engine::Object*> found;
        for (engine::Object* child : parent.Children())
            if (child->Name() == name) found.push_back(child);
        return found;
    }

    FormationBattleScene scene;
    std::vector<std::string> heard;
    SummonElementEffect* summon = nullptr;
    FormationPanelTraceController* trace = nullptr;
};

// The indices name records, and -1 stands for nobody, in fires too. A cooling member is in its
// cool time, an active one has its buffs running, and a touched one is the member whose face icon
// gave the command.
struct FormationCheckCase {
    const char* name;
    std::vector<int32_t> destinations;
    int32_t stunned = -1;
    int32_t dead = -1;
    int32_t touched = -1;
    int32_t cooling = -1;
    int32_t active = -1;
    int32_t fires = -1;
};

TEST_F(BattlePartyFormationTest, TheCheckFiresTheFirstMatchingMemberOrTheFaceIconMemberAlone) {
    if (IsSkipped()) return;
    const std::vector<FormationCheckCase> cases = {
        {"the pattern's own order", {1, 5, 9}, -1, -1, -1, -1, -1, 0},
        {"another order", {9, 1, 5}, -1, -1, -1, -1, -1, 0},
        {"two match: the first slot", {9, 7, 8}, -1, -1, -1, -1, -1, 1},
        {"the first cooling: the next slot", {8, 9, 7}, -1, -1, -1, 1, -1, 2},
        {"no pattern covered", {1, 2, 3}, -1, -1, -1, -1, -1, -1},
        {"a stunned taker leaves two destinations", {1, 5, 9}, 1, -1, -1, -1, -1, -1},
        {"a dead taker leaves two destinations", {1, 5, 9}, -1, 1, -1, -1, -1, -1},
        {"the face-icon member alone", {7, 8, 9}, -1, -1, 2, -1, -1, 2},
        {"a face-icon member cooling fires nobody", {7, 8, 9}, -1, -1, 2, 2, -1, -1},
        {"a face-icon member with its buffs fires nobody", {7, 8, 9}, -1, -1, 2, -1, 2, -1},
        {"a face-icon member whose pattern is not covered", {1, 5, 9}, -1, -1, 1, -1, -1, -1},
    };
    for (const FormationCheckCase& check : cases) {
        SCOPED_TRACE(check.name);
        auto& battle = TemporaryData::BattleData();
        // The cases share one party, so what the last one left is undone here. Reducing by 100
        // seconds is far more than the cool time of 2 and brings it to 0.
        battle.FormationBuffInfoList().clear();
        battle.UseFormationCnt = 0;
        for (const auto& record : records) {
            record->SetHp(100);
            record->SetIsStun(false);
            record->ReduceFormationCoolTimeLeft(100);
        }
        if (check.stunned >= 0) records[check.stunned]->SetIsStun(true);
        if (check.dead >= 0) records[check.dead]->SetHp(0);
        if (check.cooling >= 0) records[check.cooling]->ResetFormationCoolTimeLeft();
        if (check.active >= 0) records[check.active]->ActivateFormation();
        // Read after ActivateFormation, so that whatever this adds to the count is not taken for a
        // firing.
        const int32_t before = battle.UseFormationCnt;
        // With 1 5 9 and slot 1 stunned only 1 and 9 count, so slot 0's pattern is not covered.
        // With 8 9 7 slots 1 and 2 both match; slot 1 is cooling, so slot 2 fires. With slot 1
        // touched and 1 5 9 covered, slot 0 would match but is not asked.
        EndMovesOn(check.destinations, check.touched >= 0 ? records[check.touched] : nullptr);
        party->OnFormaitionStart();
        // One firing raises the count by 2. A member set active already owns its two entries, so
        // the loop expects 2 for it although nobody fires.
        EXPECT_EQ(battle.UseFormationCnt - before, check.fires >= 0 ? 2 : 0);
        for (int32_t slot = 0; slot < 3; ++slot)
            EXPECT_EQ(BuffsOf(slot), slot == check.fires || slot == check.active ? 2u : 0u) << slot;
    }
}

TEST_F(BattlePartyFormationTest, AFormationSpeaksShowsItsEffectsAndPlaysTheSummon) {
    if (IsSkipped()) return;
    const auto& cues = ListenToSounds();
    EndMovesOn({5, 9, 1});
    // The warm-up may already have put such effects under this parent, so only the difference
    // shows what the formation added.
    const std::size_t warmedUp = Named(*effects, "e50002").size();
    party->OnFormaitionStart();
    ASSERT_EQ(BuffsOf(0), 2u);
    EXPECT_NE(std::find(cues.begin(), cues.end(), "se_btl_buff_start"), cues.end());
    EXPECT_EQ(Named(*effects, "e50002").size() - warmedUp, 3u) << "one flash per destination panel";
    const engine::Object* back = test.runtime.Find("EffectBack");
    ASSERT_EQ(Named(*back, "e50003").size(), 1u);
    EXPECT_FLOAT_EQ(Named(*back, "e50003").front()->Position().x, PanelGroup::Instance()->getPanelCenter(5).x);
    EXPECT_EQ(Named(summon->GetObject(), "System_Summon_E1").size(), 1u);

    ASSERT_EQ(summon->AnimationGameObjects().size(), 1u);
    engine::Object* picture = summon->AnimationGameObjects().front()->Find(SummonElementEffect::PictureName);
    ASSERT_NE(picture, nullptr);
    // The expected parts are 180 and 1 scaled to unit length: 32403 is 180 squared plus 3, giving
    // about 0.99995 for y and 0.0056 for w.
    const engine::Quaternion turn = picture->LocalRotation();
    EXPECT_NEAR(turn.y, 180.0f / std::sqrt(32403.0f), 1e-5f) << "stone 20009's layout mirrors its picture";
    EXPECT_NEAR(turn.w, 1.0f / std::sqrt(32403.0f), 1e-5f);

    TvActionScript* script = nullptr;
    for (engine::Object* child : players->Children())
        if (auto* player = child->GetComponent<TvActionScript>(); player && player->CurrentAction() == "SUMMON")
            script = player;
    ASSERT_NE(script, nullptr) << "the stone's summon script plays";
    EXPECT_EQ(script->SelfObject(), party->GetMainMemberList().front());
    // The reference turns false once the object is destroyed; the raw script pointer must not be
    // used after that.
    const engine::Ref<engine::Object> scriptObject(script->GetObject());
    int frames = 0;
    // Runs until player and picture are both gone, but at most 100 frames, so a summon that never
    // ends fails the checks below instead of hanging the test.
    for (; frames < 5 * FramesPerSecond && (scriptObject || !summon->AnimationGameObjects().empty()); ++frames) test.Step();
    EXPECT_FALSE(scriptObject) << "the summon script's player goes with its section";
    EXPECT_TRUE(summon->AnimationGameObjects().empty()) << "the picture goes at End";
    EXPECT_GT(frames, FramesPerSecond) << "the picture plays its summon first";
}

TEST_F(BattlePartyFormationTest, AStoneWithoutItsLayoutRowShowsItsPictureUnmirroredAndLogs) {
    if (IsSkipped()) return;
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // 20001 has a row whose last value is 0, 20002 has none. Both come out unturned, and the
    // single log line belongs to the second.
    for (int32_t stone : {20001, 20002}) summon->Play(*MasterData::elementStoneList().at(stone));
    engine::SetLogSink({});
    const auto pictures = summon->AnimationGameObjects();
    ASSERT_EQ(pictures.size(), 2u);
    for (engine::Object* picture : pictures) {
        const engine::Quaternion turn = picture->Find(SummonElementEffect::PictureName)->LocalRotation();
        EXPECT_FLOAT_EQ(turn.y, 0);
        EXPECT_FLOAT_EQ(turn.w, 1);
    }
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("no layout row") != std::string::npos; }),
              1);
}

TEST_F(BattlePartyFormationTest, AFormationWhoseMemberIsNotYetAmongTheMainMembersWaits) {
    if (IsSkipped()) return;
    // Slot 0 of the battle record belongs to a member still arriving: no main object stands for it.
    const auto arriving = records[3];
    // The stone passes from records[0] to the arriving record, so only the latter can match 1 5 9.
    // No object walks for it, so its end on panel 1 is written by hand; the other two bring 5 and
    // 9.
    records[0]->m_MasterElementStoneId = 0;
    arriving->m_MasterElementStoneId = FormationStones[0];
    arriving->SetLastPanelMoveData(PcMoveData({}, 1));
    auto& list = TemporaryData::BattleData().CharacterList();
    // Only the battle's list is swapped. The main objects still refer to records 0 to 2, which is
    // why three takers are found.
    std::swap(list[0], list[3]);
    const auto takers = party->GetAliveMainAndActiveList();
    ASSERT_EQ(takers.size(), 3u);
    party->OnPanelTraced({PcMoveData({}, 1), PcMoveData({}, 5), PcMoveData({}, 9)});
    test.Step(30);
    EXPECT_EQ(TemporaryData::BattleData().UseFormationCnt, 0) << "the main slot's record has no object yet";
    for (engine::Object* taker : takers)
        EXPECT_TRUE(taker->GetComponent<PcActionNormal>()->IsBeforeAttackMove()) << "the move ends are kept for the retry";

    // It arrives: the first taker now stands for its record.
    takers[0]->GetComponent<PcData>()->Data = arriving;
    test.Step();
    EXPECT_EQ(TemporaryData::BattleData().UseFormationCnt, 2) << "the check repeated and fired";
    for (engine::Object* taker : takers) EXPECT_FALSE(taker->GetComponent<PcActionNormal>()->IsBeforeAttackMove());
}

// The flag traces is the expected result and false by default, so a refused case states only what
// stands in the way.
struct FaceIconCase {
    const char* name;
    int32_t slot;
    bool interactable = true;
    bool withoutStone = false;
    bool dead = false;
    bool traces = false;
};

TEST_F(BattlePartyFormationTest, TheFaceIconHandsItsMemberToTheTraceInput) {
    if (IsSkipped()) return;
    const std::vector<FaceIconCase> cases = {
        {"a member with a stone", 1, true, false, false, true},
        {"an index below the slots", -1},
        {"an index past the slots", 3},
        {"the trace input not taking traces", 1, false},
        {"a member without a stone", 1, true, true},
        {"a dead member", 1, true, false, true},
    };
    for (const FaceIconCase& icon : cases) {
        SCOPED_TRACE(icon.name);
        trace->Clear();
        trace->SetInteractable(icon.interactable);
        records[1]->m_MasterElementStoneId = icon.withoutStone ? 0 : FormationStones[1];
        records[1]->SetHp(icon.dead ? 0 : 100);
        party->TraceFormationPattern(icon.slot);
        // Opened again before the frame runs: a tap refused while the input was closed must stay
        // refused and not come through late.
        trace->SetInteractable(true);
        test.Step();
        const auto& moves = trace->LastIssuedMoves();
        if (!icon.traces) {
            EXPECT_TRUE(moves.empty());
            continue;
        }
        ASSERT_EQ(moves.size(), 3u);
        for (const PcMoveData& move : moves) EXPECT_EQ(move.TouchedFaceIconCharacter(), records[1]);
        party->CancelLatestTrace();
    }
    trace->Clear();
    // Face names count from 1, so Face3 is party slot 2. After Clear, the moves checked below can
    // only come from this tap.
    test.runtime.Find("Header/Face3/Face")->GetComponent<engine::Button>()->OnClick().Raise();
    test.Step();
    ASSERT_EQ(trace->LastIssuedMoves().size(), 3u) << "the third face icon traces the third member's pattern";
    EXPECT_EQ(trace->LastIssuedMoves().front().TouchedFaceIconCharacter(), records[2]);
}

TEST_F(BattlePartyFormationTest, TheCoolTimeStartsInTheFrameTheLastBuffEndsAndLosesAStepInIt) {
    if (IsSkipped()) return;
    auto& status = test.Create("FormationStatus").AddComponent<FormationStatus>();
    auto& buffs = TemporaryData::BattleData().FormationBuffInfoList();
    // Both buffs start here, the short one first in the list. Three frames would take 0.15 of its
    // 0.2 seconds, so a timer that runs when it may not is noticed.
    records[0]->ActivateFormation();
    const float step = 1.0f / FramesPerSecond;

    CharacterBuffStatus::SetBuffUpdatable(false);
    test.Step(3);
    EXPECT_FLOAT_EQ(buffs.front().buff.TimeLeft(), FormationShortBuff) << "buffs stand while they may not run";
    CharacterBuffStatus::SetBuffUpdatable(true);
    PauseManager::PauseForPauseMenuStart();
    EXPECT_FALSE(status.Enabled()) << "the pause manager finds the timers by their name";
    test.Step(3);
    EXPECT_FLOAT_EQ(buffs.front().buff.TimeLeft(), FormationShortBuff) << "nor while a pause holds";
    PauseManager::ResumeForPauseMenuEnd();

    int frames = 0;
    // The short buff goes after about 4 frames, yet the cool time has to stay 0 until the list is
    // empty, about 10 frames in. The limit of 40 frames keeps a buff that never ends from looping
    // for ever.
    for (; frames < 2 * FramesPerSecond && !buffs.empty(); ++frames) {
        EXPECT_EQ(records[0]->FormationCoolTimeLeft(), 0) << frames;
        EXPECT_FALSE(records[0]->CanActivateFormation()) << "its buffs still run";
        test.Step();
    }
    ASSERT_TRUE(buffs.empty());
    EXPECT_NEAR(static_cast<float>(frames) * step, FormationLongBuff, step * 1.5f) << "the longest buff rules";
    // 2.0 minus 0.05 gives 1.95: the frame that removes the last buff also takes its step from the
    // new cool time.
    EXPECT_NEAR(records[0]->FormationCoolTimeLeft(), FormationCoolTime - step, 1e-4f);
    EXPECT_FALSE(records[0]->CanActivateFormation());
    test.Step(static_cast<int>(FormationCoolTime * FramesPerSecond) + 1);
    EXPECT_EQ(records[0]->FormationCoolTimeLeft(), 0);
    EXPECT_TRUE(records[0]->CanActivateFormation());
}

TEST_F(BattlePartyFormationTest, EveryMemberWhoseCoolTimeEndsPlaysTheRebootSound) {
    if (IsSkipped()) return;
    test.Create("FormationStatus").AddComponent<FormationStatus>();
    const auto& cues = ListenToSounds();
    // The sound service plays a cue repeated within a moment once, so the two end some frames apart.
    const float lefts[] = {0.01f, 0.26f};
    // At 0.05 seconds a frame, 0.01 runs out in the first frame and 0.26 in the sixth, both well
    // inside the 20 frames stepped.
    const std::size_t members[] = {0, 4};
    records[4]->m_MasterElementStoneId = FormationStones[1];
    for (std::size_t i = 0; i < 2; ++i) {
        // Each cool time is first set to its full 2 seconds and then cut by 1.99 or 1.74, which
        // leaves the wanted rest.
        records[members[i]]->ResetFormationCoolTimeLeft();
        records[members[i]]->ReduceFormationCoolTimeLeft(FormationCoolTime - lefts[i]);
    }
    test.Step(FramesPerSecond);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "se_btl_formation_reboot"), 2) << "a main and a sub member";
    EXPECT_EQ(records[4]->FormationCoolTimeLeft(), 0);
}

TEST_F(BattlePartyFormationTest, AnInvokerWithoutExactlyOneRecordStartsNoCoolTimeAndLogs) {
    if (IsSkipped()) return;
    test.Create("FormationStatus").AddComponent<FormationStatus>();
    records[0]->ActivateFormation();
    // Now records 0 and 3 both carry party index 0. The change comes after the activation, so the
    // buffs are already entered under invoker 0.
    records[3]->SetPartyIndex(0);
    std::vector<std::string> lines;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    test.Step(static_cast<int>(FormationLongBuff * FramesPerSecond) + 2);
    engine::SetLogSink({});
    EXPECT_TRUE(TemporaryData::BattleData().FormationBuffInfoList().empty());
    // The buffs are removed all the same, but with two candidates neither record is picked and
    // neither starts cooling.
    EXPECT_EQ(records[0]->FormationCoolTimeLeft(), 0);
    EXPECT_EQ(records[3]->FormationCoolTimeLeft(), 0);
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("invoker 0 has 2 records") != std::string::npos; }),
              lines.end());
}

}  // namespace
