#pragma once
// The party controller on the sample bundles: the hit-effect tests' script scene, the board, the scene
// objects the controller looks up, and a battle record of the sample party that each test shapes before
// the first frame.

#include "../battle_flow/HitEffectFixture.h"

#include "battle/party/BattlePartyBehaviour.h"
#include "battle/party/FormationPanel.h"
#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "engine/Object.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace battle_party_testing {

/// The script scene of the hit-effect tests: frames at 20 a second, the character manager, the caches,
/// the scheduler, "Effects" and the players' root.
struct BattlePartyFixture : battle_flow_testing::HitEffectFixture {
    void SetUp() override {
        HitEffectFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        TemporaryData::Reset();
        subPosition = &test.Create("SubMemberPos");
        subPosition->SetPosition({-400, 120, 0});
        BuildBoard();
        partyObject = &test.Create("BattleParty");
        for (int32_t id : {10001, 10002, 10003, 10001, 10002}) records.push_back(Record(id));
        TemporaryData::BattleData().CharacterList() = records;
    }
    void TearDown() override {
        TemporaryData::Reset();
        HitEffectFixture::TearDown();
    }

    /// Nine panels 300 apart, lanes downwards, with their anchors.
    void BuildBoard() {
        engine::Object& group = test.Create(PanelGroup::ObjectName);
        engine::Object& board = test.Create(PanelGroup::BoardName, &group);
        for (int32_t panel = 1; panel <= 9; ++panel) {
            const int32_t lane = (panel - 1) / 3, place = (panel - 1) % 3;
            engine::Object& object = test.Create(std::to_string(lane + 1) + "_" + std::to_string(place + 1), &board);
            object.SetActive(false);
            object.SetPosition({static_cast<float>(place * 300), static_cast<float>(-lane * 300), 0});
            test.Create(PanelGroup::AnchorName, &object).SetLocalPosition({0, -20, 0});
            auto& view = object.AddComponent<FormationPanel>();
            view.assignedKey = formation_panel::KeyOf(panel);
            view.column = static_cast<uint8_t>(lane + 1);
            view.row = static_cast<uint8_t>(place + 1);
            object.SetActive(true);
        }
        group.AddComponent<PanelGroup>();
    }

    static std::shared_ptr<TemporaryBattleCharacter> Record(int32_t id) {
        auto record = std::make_shared<TemporaryBattleCharacter>();
        record->m_MasterCharaId = id;
        record->m_BaseMaxHp = 100;
        record->SetHp(100);
        return record;
    }

    /// Adds the controller, whose first frame builds the party, and runs that frame.
    BattlePartyBehaviour& StartParty() {
        party = &partyObject->AddComponent<BattlePartyBehaviour>();
        test.Step();
        return *party;
    }

    static PcActionStatus& Slots(engine::Object* member) { return *member->GetComponent<PcActionStatus>(); }
    static int32_t LastPanel(engine::Object* member) {
        return Slots(member).LastPanelMoveData().GetDestinationPanelNumber();
    }
    static int32_t NextPanel(engine::Object* member) {
        return Slots(member).NextPanelMoveData().GetDestinationPanelNumber();
    }

    std::vector<std::shared_ptr<TemporaryBattleCharacter>> records;
    engine::Object* subPosition = nullptr;
    engine::Object* partyObject = nullptr;
    BattlePartyBehaviour* party = nullptr;
};

}  // namespace battle_party_testing
