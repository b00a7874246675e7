// Strokes over the battle view's formation board through the engine's input: the keys the pointer
// passes over grow the trace, the release issues it, and a tap on a member's panel opens its menu.
#include "../battle_flow/BattleSceneFixture.h"
#include "BattlePartyFixture.h"

#include "battle/hud/CharacterMenu.h"
#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/FormationPanelCondition.h"
#include "battle/party/FormationPanelKeystrokeLog.h"
#include "battle/party/FormationPanelTraceController.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "content/MasterData.h"
#include "content/MasterElementSkillActive.h"
#include "content/MasterElementStone.h"
#include "content/MasterFormationPattern.h"
#include "engine/Object.h"
#include "engine/ScriptedInputSource.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "support/PointerScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Condition = FormationPanelCondition::ConditionType;

/// One stroke: the panels the finger is pressed on and then moved to, one frame each (or all the way
/// from the first to the last in one frame), then the release.
struct TraceStroke {
    std::string name;
    std::vector<int32_t> panels;
    // The destinations expected from the release, in order; empty when the stroke issues nothing.
    std::vector<int32_t> issued;
    // Whether a menu is expected to be open after the stroke.
    bool menuOpen = false;
    bool quick = false;
    // A panel and the condition it carries during this stroke alone.
    std::optional<std::pair<int32_t, Condition>> condition;
};

// Enters a real battle with three members and drives its board through a scripted pointer. Set-up
// ends with the HUD at rest and the party on standby, so strokes meet settled panels and a party
// free to act.
class FormationPanelTraceScene : public battle_flow_testing::BattleSceneTest {
protected:
    static std::shared_ptr<TemporaryBattleCharacter> Member(int32_t id) {
        return battle_party_testing::BattlePartyFixture::Record(id);
    }
    // One id serves for the pattern, skill and stone rows, so TearDown can remove all three with
    // it.
    static constexpr int32_t FaceIconRowId = 901;

    void SetUp() override {
        BattleSceneTest::SetUp();
        if (IsSkipped()) return;
        FormationPanelKeystrokeLog::Clear();
        // The list is filled before the battle is entered, so that the battle starts with these
        // three members.
        TemporaryData::BattleData().CharacterList() = {Member(10001), Member(10002), Member(10003)};
        pointer.emplace(test);
        ASSERT_NE(EnterBattle(), nullptr);
        AddFarEnemy();
        ASSERT_TRUE(StepUntil([] { return Battle::Instance()->State() == Battle::Status::Battle; }));
        // Strokes aim at the panels' current world positions, so the HUD must have stopped moving
        // before any of them is read.
        ASSERT_TRUE(StepUntilHudAtRest());
        trace = test.runtime.FindObjectOfType<FormationPanelTraceController>();
        party = test.runtime.FindObjectOfType<BattlePartyBehaviour>();
        ASSERT_NE(trace, nullptr);
        ASSERT_NE(party, nullptr);
        ASSERT_TRUE(StepUntil([&] { return party->GetState() == BattlePartyBehaviour::State::EveryoneIsStandby; }));
    }
    void TearDown() override {
        // The pointer script was built on the runtime, so it is released before the base class
        // tears that down.
        pointer.reset();
        FormationPanelKeystrokeLog::Clear();
        // The master tables outlive the test, so rows added by it are removed here. For tests that
        // added none, the erase does nothing.
        MasterData::formationPatternList().erase(FaceIconRowId);
        MasterData::elementSkillActive().erase(FaceIconRowId);
        MasterData::elementStoneList().erase(FaceIconRowId);
        BattleSceneTest::TearDown();
    }

    /// The panel's middle: the board lies on an overlay canvas, whose world units are screen pixels.
    static engine::Vector2 Middle(int32_t panel) {
        const FormationPanel* view = FormationPanel::GetFromPanelNumber(panel);
        // A missing panel is reported as a failure, and the origin is returned so that the helper
        // does not dereference null.
        EXPECT_NE(view, nullptr) << panel;
        if (!view) return {};
        const engine::Vector3 at = view->GetObject().Position();
        return {at.x, at.y};
    }
    /// Runs the stroke; the longest trace seen on the way.
    std::size_t Stroke(const std::vector<int32_t>& panels, bool quick = false) {
        engine::ScriptedInputSource& source = pointer->Source();
        // The length is sampled after every step because the release empties the trace; reading it
        // after the stroke would give 0.
        std::size_t longest = 0;
        auto step = [&] {
            test.Step();
            longest = std::max(longest, trace->TracingPanelNumbers().size());
        };
        source.Press(Middle(panels.front()));
        step();
        // A normal stroke visits each panel in turn. A quick one starts at the last index, so the
        // press is followed by a single move. A tap has one panel and skips the loop, leaving just
        // a press frame and a release frame.
        for (std::size_t i = quick ? panels.size() - 1 : 1; i < panels.size(); ++i) {
            source.Move(Middle(panels[i]));
            step();
        }
        source.Release();
        step();
        return longest;
    }
    static std::vector<int32_t> Destinations(const std::vector<PcMoveData>& moves) {
        std::vector<int32_t> panels;
        for (const PcMoveData& move : moves) panels.push_back(move.GetDestinationPanelNumber());
        return panels;
    }
    // Finds the living main member whose last panel is the given one, or null when nobody stands
    // there.
    std::shared_ptr<TemporaryBattleCharacter> MemberOn(int32_t panel) const {
        for (engine::Object* member : party->GetAliveMainList())
            if (member->GetComponent<PcActionStatus>()->LastPanelMoveData().GetDestinationPanelNumber() == panel)
                return member->GetComponent<PcData>()->Data;
        return nullptr;
    }

    std::optional<testing_support::PointerScript> pointer;
    FormationPanelTraceController* trace = nullptr;
    BattlePartyBehaviour* party = nullptr;
};

TEST_F(FormationPanelTraceScene, StrokesIssueThePanelsTheFingerPassedOver) {
    // The members start on panels 2, 4 and 8; the strokes that the party takes come last, since they
    // send the members away.
    const std::vector<TraceStroke> strokes = {
        {"a tap on an empty panel", {5}, {5}, false, false, std::nullopt},
        {"a tap on a member's panel", {2}, {2}, true, false, std::nullopt},
        {"a second tap on it closes the menu, paused for it", {2}, {}, false, false, std::nullopt},
        {"a stroke over two panels", {2, 3, 2}, {2, 3, 2}, false, false, std::nullopt},
        {"back to the first panel", {1, 5, 1}, {1, 5, 1}, false, false, std::nullopt},
        {"past a frozen panel", {1, 2, 3, 5}, {1, 5}, false, false, std::pair{2, Condition::Ice}},
        {"onto a paused panel", {4, 5, 6}, {4}, false, false, std::pair{5, Condition::Pause}},
        {"over a failed panel", {4, 5, 6}, {4, 5, 6}, false, false, std::pair{5, Condition::Failure}},
        {"a quick stroke along a lane", {1, 3}, {1, 2, 3}, false, true, std::nullopt},
        {"a longer stroke keeps the last three", {1, 2, 6, 9}, {2, 6, 9}, false, false, std::nullopt},
    };
    // The table shows how a trace grows. With panel 2 frozen, 1, 2, 3, 5 gives 1, 5: panel 3
    // cannot be joined to 1 across the ice, but 5 lies diagonally next to 1. A paused panel 5
    // likewise cuts 6 off from 4, while a failed one is traced like any other. At a fourth panel
    // the oldest is dropped, so 1, 2, 6, 9 becomes 2, 6, 9.
    for (const TraceStroke& stroke : strokes) {
        SCOPED_TRACE(stroke.name);
        // Every stroke starts from a cleared trace, so the moves read afterwards belong to it and
        // not to the stroke before.
        trace->Clear();
        if (stroke.condition) FormationPanelCondition::SetConditionByPanelNo(stroke.condition->first, stroke.condition->second);
        // The member is looked up before the stroke, while it is known to stand on the panel, and
        // is compared with the menu's member afterwards.
        const auto menuMember = MemberOn(stroke.panels.front());
        // A second tap toggles the menu off only once it is a second old.
        if (const CharacterMenu* open = CharacterMenu::Find(test.runtime)) StepUntil([&] { return open->IsChange(); }, 60);
        Stroke(stroke.panels, stroke.quick);
        EXPECT_EQ(Destinations(trace->LastIssuedMoves()), stroke.issued);
        EXPECT_TRUE(trace->TracingPanelNumbers().empty());
        // Closing may take some frames, so the menu gets up to 60 to go before it is looked up.
        // When one is expected to be open there is nothing to wait for.
        if (!stroke.menuOpen) StepUntil([&] { return !CharacterMenu::IsOpen(test.runtime); }, 60);
        CharacterMenu* menu = CharacterMenu::Find(test.runtime);
        EXPECT_EQ(menu != nullptr, stroke.menuOpen);
        if (menu) {
            EXPECT_EQ(menu->Member(), menuMember);
            EXPECT_EQ(menu->GetObject().Name(), CharacterMenu::ObjectName);
        }
        // The condition is lifted again because the next strokes cross the same panels and expect
        // them ordinary.
        if (stroke.condition) FormationPanelCondition::DeleteConditionByPanelNo(stroke.condition->first, stroke.condition->second);
        test.Step();
    }
    EXPECT_EQ(party->GetState(), BattlePartyBehaviour::State::AnyoneIsBusy) << "the party takes three distinct panels";
}

TEST_F(FormationPanelTraceScene, OffTheTraceNeitherGrowsNorIssuesWhileTheLogFills) {
    // A first stroke leaves a known result, panel 5, against which the switched-off stroke can be
    // compared.
    Stroke({5});
    ASSERT_EQ(trace->LastTracingPanelCount(), 1);
    trace->SetInteractable(false);
    const std::size_t logged = FormationPanelKeystrokeLog::List().size();
    // A longest length of 0 shows that the trace did not grow even for a moment during the stroke,
    // which an empty trace at its end would not prove.
    EXPECT_EQ(Stroke({1, 2, 3}), 0u);
    EXPECT_EQ(Destinations(trace->LastIssuedMoves()), std::vector<int32_t>{5});
    // The stroke runs four frames: the press, two moves and the release. At least five new entries
    // are expected, so a single frame can log more than one.
    EXPECT_GE(FormationPanelKeystrokeLog::List().size(), logged + 5);
}

TEST_F(FormationPanelTraceScene, TheFaceIconTracesTheMembersPatternAndIssuesMovesCarryingIt) {
    // Stone 901 carries a skill whose pattern is 1, 5, 9: every step is diagonal.
    constexpr int32_t id = FaceIconRowId;
    // The three rows form a chain from stone to skill to pattern. They must be in the tables, and
    // the member must carry the stone, before the face icon is touched.
    MasterData::formationPatternList()[id] = std::make_shared<const MasterFormationPattern>(id, 1, 5, 9);
    MasterData::elementSkillActive()[id] =
        std::make_shared<const MasterElementSkillActive>(id, "", "", id, 10.0f, MasterElementSkillActive::Contents{});
    MasterData::elementStoneList()[id] =
        std::make_shared<const MasterElementStone>(id, "", Attribute{}, Rarity{}, id, 0.0f, 1, 0, 0, 0, 0, "");
    const auto member = TemporaryData::BattleData().CharacterList().front();
    member->m_MasterElementStoneId = id;
    trace->SetTouchedFaceIconCharacter(member);
    // No pointer is involved: one frame after the touch the whole pattern has been traced and
    // issued.
    test.Step();
    const auto& moves = trace->LastIssuedMoves();
    EXPECT_EQ(Destinations(moves), (std::vector<int32_t>{1, 5, 9}));
    // Each of the three moves has to carry the touched member, not just the first.
    for (const PcMoveData& move : moves) EXPECT_EQ(move.TouchedFaceIconCharacter(), member);
    // Issuing the moves and the party acting on them are separate steps, so the party gets up to
    // 30 frames to become busy.
    EXPECT_TRUE(StepUntil([&] { return party->GetState() == BattlePartyBehaviour::State::AnyoneIsBusy; }, 30))
        << "the party takes the three moves";
}

}  // namespace
