// Member swaps on the sample party: the swap after a death brings in the first free living sub member
// onto the dead member's pending or last panel, safe from hits for a while; the second when the first is
// swapping; none without a sub member; a living outgoing member jumps out and leaves the battle, a dead
// one makes no jump; the swap jump's arc; the continue and the tutorial revival.
#include "BattlePartyFixture.h"

#include "battle/hud/BattleHeaderUI.h"
#include "battle/party/MemberChangeBehaviour.h"
#include "content/AssetBundleCache.h"
#include "content/MasterChara.h"
#include "content/MasterData.h"
#include "engine/Image.h"
#include "battle/party/PcActionDeathBehaviour.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcNoDamage.h"
#include "shell/TutorialSteps.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using battle_party_testing::BattlePartyFixture;

// Each test edits the sample records first where its case needs it, starts the party from them,
// and steps the runtime once before it takes raw member pointers out of the main and sub lists. A
// swap then begins either through a death or through a direct MemberChange call, and frames are
// stepped until it has run out. Three views of a swap are compared: the member lists, the order of
// records in CharacterList, and where the members stand. The records trade places as soon as a
// swap begins, so some checks come before Settle and the final places after it.
class MemberSwapTutorial final : public TutorialSteps {
public:
    // Only the question about TutorialBattleDone is answered with true, which is the state the
    // revival test needs.
    bool IsPlayTutorial(TutorialType type) const override { return type == TutorialType::TutorialBattleDone; }
};

class BattlePartyMemberSwapTest : public BattlePartyFixture {
protected:
    void TearDown() override {
        // The tutorial object is a local of the test body and is gone by now, so the pointer to it
        // has to be dropped before the base teardown runs.
        SetTutorialSteps(nullptr);
        BattlePartyFixture::TearDown();
    }

    /// The member's HP goes and its death starts.
    static void Kill(engine::Object* member) {
        // Zero HP alone is not enough for Settle, which recognises a dying member by the death
        // behaviour and not by its HP.
        member->GetComponent<PcData>()->Data->SetHp(0);
        member->AddComponent<PcActionDeathBehaviour>();
    }
    /// Steps until no swap runs and no death sequence is left (at most 10 s).
    void Settle() {
        // A frame is stepped before the first check, so a swap or death begun just before the call
        // gets to run. Reaching the limit is not reported here; the expectations after the call
        // have to catch it.
        for (int frame = 0; frame < 10 * FramesPerSecond; ++frame) {
            test.Step();
            const auto members = Everyone();
            const bool dying = std::any_of(members.begin(), members.end(), [](engine::Object* member) {
                return member->GetComponent<PcActionDeathBehaviour>() != nullptr;
            });
            if (!dying && !party->IsMemberChange()) return;
        }
    }
    // The main members come first, then the sub members not already among them, so a member held
    // in both lists is returned once. Empty sub entries are skipped.
    std::vector<engine::Object*> Everyone() const {
        std::vector<engine::Object*> all = party->GetMainMemberList();
        for (const auto& sub : party->GetSubMemberList())
            if (sub && std::find(all.begin(), all.end(), sub.Get()) == all.end()) all.push_back(sub.Get());
        return all;
    }
    // The pointer is borrowed and serves for identity checks against CharacterList, whose entries
    // change places in a swap while the member keeps its own record.
    static TemporaryBattleCharacter* RecordOf(engine::Object* member) { return member->GetComponent<PcData>()->Data.get(); }
    // The comparison is exact, so a member still on its way does not pass; z is not looked at.
    bool AtSubPosition(const engine::Object* member) const {
        return member->Position().x == subPosition->Position().x && member->Position().y == 0;
    }
};

// One death with the panel the dead member was heading for and the panel its replacement must end
// on. The name becomes the suffix of the test name.
struct DeathSwapCase {
    const char* name;
    int32_t pending;  // -1: none
    int32_t landing;
};

class BattlePartyDeathSwap : public BattlePartyMemberSwapTest, public testing::WithParamInterface<DeathSwapCase> {};

TEST_P(BattlePartyDeathSwap, TheFirstFreeSubMemberTakesTheDeadMembersSlotAndPanelSafeFromHits) {
    if (IsSkipped()) return;
    const DeathSwapCase& c = GetParam();
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    engine::Object* fallen = started.GetMainMemberList()[0];
    engine::Object* incoming = started.GetSubMemberList()[0].Get();
    // With -1 no move is set, and the replacement has to fall back on the panel the dead member
    // last stood on.
    if (c.pending > 0) Slots(fallen).SetNextPanelMoveData(PcMoveData({}, c.pending));
    Kill(fallen);
    bool guarded = false;
    // The loop stops in the first frame that shows the guard, while its time is still almost full
    // and the swap may still be running.
    for (int frame = 0; frame < 10 * FramesPerSecond && !guarded; ++frame) {
        test.Step();
        guarded = incoming->GetComponent<PcNoDamage>() != nullptr;
    }
    ASSERT_TRUE(guarded);
    // A frame lasts 0.05 s, so the tolerance allows for two frames already counted off the 3 s.
    EXPECT_NEAR(incoming->GetComponent<PcNoDamage>()->TimeLeft(), 3.0f, 0.11f);
    // The three main records come first and the sub records follow, so main member 0 and sub
    // member 0 are entries 0 and 3. Both have traded by the time the guard shows.
    EXPECT_EQ(TemporaryData::BattleData().CharacterList()[0].get(), RecordOf(incoming)) << "the main slot";
    EXPECT_EQ(TemporaryData::BattleData().CharacterList()[3].get(), RecordOf(fallen));
    Settle();
    EXPECT_EQ(started.GetMainMemberList()[0], incoming);
    EXPECT_EQ(started.GetSubMemberList()[0].Get(), fallen);
    // The slot data and the visible position are checked separately, since either could be right
    // without the other.
    EXPECT_EQ(LastPanel(incoming), c.landing);
    EXPECT_FLOAT_EQ(incoming->Position().x, PanelGroup::Instance()->getPanelPosition(c.landing).x);
    EXPECT_TRUE(AtSubPosition(fallen));
    // Both transit lists must be empty again, or the two members would still count as swapping.
    EXPECT_TRUE(started.GetMainToSubMemberList().empty());
    EXPECT_TRUE(started.GetSubToMainMemberList().empty());
}

// Main member 0 starts on panel 2. With a move to 6 pending the replacement lands on 6, and with
// none it lands on 2.
INSTANTIATE_TEST_SUITE_P(Moves, BattlePartyDeathSwap,
                         testing::Values(DeathSwapCase{"PendingPanel", 6, 6}, DeathSwapCase{"LastPanel", -1, 2}),
                         [](const testing::TestParamInfo<DeathSwapCase>& info) { return std::string(info.param.name); });

TEST_F(BattlePartyMemberSwapTest, WithTheFirstSubMemberSwappingTheDeathBringsInTheSecond) {
    if (IsSkipped()) return;
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    const auto main = started.GetMainMemberList();
    engine::Object* first = started.GetSubMemberList()[0].Get();
    engine::Object* second = started.GetSubMemberList()[1].Get();
    // No frame is stepped between the two calls, so the first sub member is still in transit when
    // the second swap looks for a free one.
    started.MemberChange(main[1], first);
    EXPECT_TRUE(started.IsMemberChange());
    // A null incoming member leaves the choice to the party, as opposed to the named member in the
    // call above.
    started.MemberChange(main[0], nullptr);
    // The transit list keeps the order in which the swaps began: the first sub member at 0, the
    // second at 1.
    EXPECT_EQ(started.GetSubToMainMemberList().size(), 2u);
    EXPECT_EQ(started.GetSubToMainMemberList()[1].Get(), second);
    EXPECT_NE(second->GetComponent<PcNoDamage>(), nullptr);
    EXPECT_EQ(first->GetComponent<PcNoDamage>(), nullptr) << "a swap from the menu gives no guard";
}

TEST_F(BattlePartyMemberSwapTest, WithoutALivingSubMemberTheDeadStaysOut) {
    if (IsSkipped()) return;
    // Records 3 and 4 stand behind the two sub places. One has no HP and the other is disabled, so
    // two different reasons leave nobody to bring in. Both are set before the party starts.
    records[3]->SetHp(0);
    records[4]->Disable = true;
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    engine::Object* fallen = started.GetMainMemberList()[0];
    Kill(fallen);
    Settle();
    // The dead member keeps its main slot and its record keeps entry 0, yet its body is still
    // moved to the sub position.
    EXPECT_EQ(started.GetMainMemberList()[0], fallen);
    EXPECT_FALSE(started.IsMemberChange());
    EXPECT_EQ(TemporaryData::BattleData().CharacterList()[0].get(), RecordOf(fallen));
    EXPECT_TRUE(AtSubPosition(fallen));
}

// One swap of two named members, with the outgoing one either alive or at zero HP.
struct MenuSwapCase {
    const char* name;
    bool outgoingDead;
};

class BattlePartyMenuSwap : public BattlePartyMemberSwapTest, public testing::WithParamInterface<MenuSwapCase> {};

TEST_P(BattlePartyMenuSwap, BothJumpAndTradePlacesAndADeadOutgoingMemberMakesNoJump) {
    if (IsSkipped()) return;
    const MenuSwapCase& c = GetParam();
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    engine::Object* outgoing = started.GetMainMemberList()[1];
    engine::Object* incoming = started.GetSubMemberList()[1].Get();
    const engine::Vector3 outgoingAt = outgoing->Position();
    // Only the HP is set, without Kill, so no death sequence runs that could move the member and
    // blur the check that it stays where it was.
    if (c.outgoingDead) RecordOf(outgoing)->SetHp(0);
    started.MemberChange(outgoing, incoming);
    // These checks run before any frame is stepped: the records have traded inside the
    // MemberChange call itself. Main 1 and sub 1 are entries 1 and 4.
    EXPECT_EQ(TemporaryData::BattleData().CharacterList()[1].get(), RecordOf(incoming));
    EXPECT_EQ(TemporaryData::BattleData().CharacterList()[4].get(), RecordOf(outgoing));
    // Of three main members the outgoing one drops out and the incoming one is not counted yet,
    // which leaves 2; the active list adds the incoming one and gives 3.
    EXPECT_EQ(started.GetAliveMainList().size(), 2u) << "neither swapping member counts";
    EXPECT_EQ(started.GetAliveMainAndActiveList().size(), 3u) << "the incoming one takes commands";
    test.Step(2);
    // This pointer is used again after the swap has settled, so the outgoing member must keep the
    // same PcActionNormal throughout.
    const auto* outNormal = outgoing->GetComponent<PcActionNormal>();
    EXPECT_TRUE(incoming->GetComponent<PcActionNormal>()->IsExistsEnumerator(PcActionNormal::SubToMainTag));
    EXPECT_EQ(outNormal->IsExistsEnumerator(PcActionNormal::MainToSubTag), !c.outgoingDead);
    Settle();
    EXPECT_EQ(started.GetMainMemberList()[1], incoming);
    EXPECT_EQ(started.GetSubMemberList()[1].Get(), outgoing);
    // Main member 1 starts on panel 4, and the incoming member inherits it.
    EXPECT_EQ(LastPanel(incoming), 4);
    if (c.outgoingDead) {
        EXPECT_EQ(outgoing->Position(), outgoingAt) << "no jump";
    } else {
        EXPECT_TRUE(AtSubPosition(outgoing));
        // A few more frames give the main routines a chance to start again, so their absence means
        // more than that they had not begun yet.
        test.Step(3);
        EXPECT_FALSE(outNormal->IsExistsEnumerator("Main")) << "out of battle";
        EXPECT_FALSE(outNormal->IsExistsEnumerator("move to main"));
    }
}

TEST_F(BattlePartyMemberSwapTest, ASwapTradesTheHeaderSlotsOfBothMembers) {
    if (IsSkipped()) return;
    ASSERT_TRUE(AssetBundleCache::LoadAssetBundle("Download/UiScene/Pack_Battle"));
    // The attributes come from the master data, so both rows must be there before the party starts
    // and the header picks its sprites.
    for (auto [id, attribute] : {std::pair{10001, Attribute::Fire}, std::pair{10002, Attribute::Water}}) {
        MasterChara::Columns columns;
        columns.id = id;
        columns.attribute = attribute;
        MasterData::charaList().insert_or_assign(id, std::make_shared<const MasterChara>(columns));
    }
    engine::Object& view = test.Create("Header");
    // Slots are named from 1, and the children are built before BattleHeaderUI is added so that it
    // finds a complete view.
    for (int32_t slot = 1; slot <= BattleHeaderUI::SlotCount; ++slot) {
        engine::Object& root = test.Create("Face" + std::to_string(slot), &view);
        for (const char* name : {"Face", "FrontGauge"}) test.Create(name, &root).AddComponent<engine::Image>();
    }
    view.AddComponent<BattleHeaderUI>();
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    engine::Object* outgoing = started.GetMainMemberList()[1];
    engine::Object* incoming = started.GetSubMemberList()[0].Get();
    const auto outgoingAttribute = RecordOf(outgoing)->MasterChara()->attribute();
    const auto incomingAttribute = RecordOf(incoming)->MasterChara()->attribute();
    // With equal attributes the sprite checks below could not tell a traded slot from an untouched
    // one.
    ASSERT_NE(outgoingAttribute, incomingAttribute);
    started.MemberChange(outgoing, incoming);
    // The sprite is read anew on each call, so the checks see what the header shows after the
    // swap.
    const auto front = [&](const char* slot) {
        return view.Find(std::string(slot) + "/FrontGauge")->GetComponent<engine::Image>()->GetSprite();
    };
    // Main member 1 belongs to Face2 and sub member 0 to Face4, after the three main slots. The
    // outgoing colour must now be in Face4 with the sub variant and the incoming one in Face2 with
    // the main variant.
    EXPECT_EQ(front("Face4"), BattleHeaderUI::getHpSprite(outgoingAttribute, true));
    EXPECT_EQ(front("Face2"), BattleHeaderUI::getHpSprite(incomingAttribute, false));
    // Two missing sprites would also compare equal, so one is checked to exist.
    EXPECT_NE(front("Face2"), nullptr);
    test.Step();
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(*view.Find("Face2/Face"))) << "the faces flip";
    EXPECT_TRUE(test.runtime.Tweens().IsTweening(*view.Find("Face4/Face")));
    // The character table is shared by all tests in the process, so the two added rows are taken
    // out again.
    for (int32_t id : {10001, 10002}) MasterData::charaList().erase(id);
}

INSTANTIATE_TEST_SUITE_P(Outgoing, BattlePartyMenuSwap,
                         testing::Values(MenuSwapCase{"Alive", false}, MenuSwapCase{"Dead", true}),
                         [](const testing::TestParamInfo<MenuSwapCase>& info) { return std::string(info.param.name); });

TEST_F(BattlePartyMemberSwapTest, TheSwapJumpArcsToItsTargetAndCallsBackBeforeTheFinalPlacement) {
    if (IsSkipped()) return;
    engine::Object& mover = test.Create("Mover");
    auto& jump = mover.AddComponent<MemberChangeBehaviour>();
    // The target's z differs from the starting z of 0, which lets the callback's position show
    // whether the final placement has happened yet.
    jump.SetTarget({300, 0, 5}, 1500, false);  // 0.2 s: four frames
    std::vector<engine::Vector3> seen;
    int calls = 0;
    jump.Func = [&] {
        ++calls;
        seen.push_back(mover.Position());
    };
    float peak = 0;
    // Six frames run for a jump of four, so a second callback or a late removal would show.
    for (int frame = 0; frame < 6; ++frame) {
        test.Step();
        // The component is looked up each frame because it removes itself at the end of the jump,
        // after which the earlier reference must not be used.
        if (auto* running = mover.GetComponent<MemberChangeBehaviour>()) peak = std::max(peak, running->JumpOffset().y);
    }
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FLOAT_EQ(seen[0].z, 0) << "the callback runs before the final placement";
    EXPECT_EQ(mover.Position(), (engine::Vector3{300, 0, 5}));
    EXPECT_EQ(mover.GetComponent<MemberChangeBehaviour>(), nullptr);
    // The expected height is 300 * 0.3 / 6 = 15. Of four frames the second falls on the half way
    // point, so sampling once per frame meets the top.
    EXPECT_NEAR(peak, 300 * 0.3f / 6, 0.5f) << "the top at half way";

    auto& still = mover.AddComponent<MemberChangeBehaviour>();
    still.SetTarget(mover.Position(), 1500, false);
    test.Step();
    EXPECT_EQ(mover.GetComponent<MemberChangeBehaviour>(), nullptr) << "no distance: over at the first frame";
}

TEST_F(BattlePartyMemberSwapTest, TheContinueRestoresEveryMemberAndPutsTheMainOnesOnTheStartingPanels) {
    if (IsSkipped()) return;
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    const auto main = started.GetMainMemberList();
    // All main members are put on panel 9, which is none of the starting panels, so the return to
    // 2, 4 and 8 can only come from Recover.
    for (engine::Object* member : main) Slots(member).setupPanel(9);
    for (const auto& record : records) record->SetHp(0);
    test.Step();
    // Recover works within the call: lists, panels, HP, gauge and state are all checked before
    // another frame is stepped.
    started.Recover();
    EXPECT_EQ(started.GetMainMemberList(), main);
    for (std::size_t i = 0; i < main.size(); ++i) EXPECT_EQ(LastPanel(main[i]), (std::array<int32_t, 3>{2, 4, 8})[i]);
    for (const auto& record : records) EXPECT_EQ(record->Hp(), record->BaseMaxHp());
    EXPECT_FLOAT_EQ(TemporaryData::BattleData().Prism(), TemporaryBattleData::MAX_PRISM);
    EXPECT_EQ(started.GetState(), BattlePartyBehaviour::State::EveryoneIsStandby);
    for (const auto& sub : started.GetSubMemberList()) EXPECT_TRUE(AtSubPosition(sub.Get()));
    bool guarded = false;
    // The guard comes later than the rest, so frames are stepped until all main members carry one
    // at the same time.
    for (int frame = 0; frame < 5 * FramesPerSecond && !guarded; ++frame) {
        test.Step();
        guarded = std::all_of(main.begin(), main.end(), [](engine::Object* m) { return m->GetComponent<PcNoDamage>(); });
    }
    EXPECT_TRUE(guarded) << "after the revival script";
}

TEST_F(BattlePartyMemberSwapTest, AContinueOfTwoMainMembersTakesTheFirstSubMemberAsThirdWithItsRecordInPlace) {
    if (IsSkipped()) return;
    // Disabling the third record before the start leaves a party of two main members, with both
    // sub members present.
    records[2]->Disable = true;
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    engine::Object* firstSub = started.GetSubMemberList()[0].Get();
    started.Recover();
    ASSERT_EQ(started.GetMainMemberList().size(), 3u);
    EXPECT_EQ(started.GetMainMemberList()[2], firstSub);
    EXPECT_EQ(LastPanel(firstSub), 8);
    // The first sub member has moved over to the main list, so one of two is left.
    EXPECT_EQ(started.GetSubMemberList().size(), 1u);
    // Unlike a swap, filling the free place moves the member alone: CharacterList must hold the
    // same pointers in the same order as before.
    EXPECT_EQ(TemporaryData::BattleData().CharacterList(), records) << "the records keep their places";
}

TEST_F(BattlePartyMemberSwapTest, TheTutorialRevivalWithLanesOneAndTwoTakenLandsOnPanelSeven) {
    if (IsSkipped()) return;
    MemberSwapTutorial tutorial;
    SetTutorialSteps(&tutorial);
    BattlePartyBehaviour& started = StartParty();
    test.Step();
    const auto main = started.GetMainMemberList();
    // Main member 2 leaves panel 8 for 1 and main member 1 stays on 4, so the two living members
    // leave only the third lane free.
    Slots(main[2]).setupPanel(1);
    Kill(main[0]);
    // The wait ends as soon as the HP is no longer zero, or after 5 s.
    for (int frame = 0; frame < 5 * FramesPerSecond && RecordOf(main[0])->Hp() == 0; ++frame) test.Step();
    EXPECT_EQ(RecordOf(main[0])->Hp(), RecordOf(main[0])->BaseMaxHp());
    EXPECT_EQ(LastPanel(main[0]), 7);
    // Living sub members are available, yet the fallen member keeps its place: the revival happens
    // instead of a swap.
    EXPECT_EQ(started.GetMainMemberList(), main);
}

}  // namespace
