#pragma once
// A party member for tests: an object with a body whose motions the test sees, the member's record
// link, move slots and action behaviour, on a runtime stepped by hand.

#include "battle/party/PanelGroup.h"
#include "battle/party/PcActionNormal.h"
#include "battle/party/PcActionStatus.h"
#include "battle/party/PcData.h"
#include "engine/Object.h"
#include "script/CharacterBodyBehaviour.h"
#include "state/session/TemporaryBattleCharacter.h"
#include "support/TestRuntime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pc_member_testing {

/// Keeps every motion it is given; a motion ends when the test says so.
class PcMemberBody final : public CharacterBodyBehaviour {
public:
    void SetMotion(const std::string& motionName, float /*startTime*/) override {
        motion = motionName;
        ended = false;
        motions.push_back(motionName);
    }
    std::string getMotionName() const override { return motion; }
    bool IsMotionEnd() const override { return ended; }
    bool IsMotionEnd(std::string_view motionName) const override { return motion != motionName || ended; }

    std::string motion = "wait";
    bool ended = false;
    std::vector<std::string> motions;
};

/// The record of a member with full HP.
inline std::shared_ptr<TemporaryBattleCharacter> PcMemberRecord(int32_t hp = 100) {
    auto record = std::make_shared<TemporaryBattleCharacter>();
    record->m_BaseMaxHp = 100;
    record->SetHp(hp);
    return record;
}

/// Panels 300 units apart, the anchors 20 below the panels; place 1 on the left, lane 1 on top.
inline engine::Vector3 PcMoveAnchor(int32_t panel) {
    const int32_t lane = (panel - 1) / 3, place = (panel - 1) % 3;
    return {static_cast<float>(place * 300), static_cast<float>(-lane * 300 - 20), 0};
}

/// "PanelGroup" with its board of nine panels named by lane and place, each with its "Anchor" and
/// hidden highlights.
inline void BuildPcMoveBoard(testing_support::TestRuntime& test) {
    engine::Object& group = test.Create("PanelGroup");
    engine::Object& board = test.Create("FormationPanelBoard", &group);
    for (int32_t panel = 1; panel <= 9; ++panel) {
        const std::string name = std::to_string((panel - 1) / 3 + 1) + "_" + std::to_string((panel - 1) % 3 + 1);
        engine::Object& object = test.Create(name, &board);
        object.SetPosition(PcMoveAnchor(panel) + engine::Vector3{0, 20, 0});
        test.Create("Anchor", &object).SetPosition(PcMoveAnchor(panel));
        test.Create("RangeEffect", &object).SetActive(false);
        test.Create("PauseRangeEffect", &object).SetActive(false);
    }
    group.AddComponent<PanelGroup>();
}

struct PcMemberFixture : testing::Test {
    /// The member object with its components; the action behaviour only when asked for.
    engine::Object& AddMember(const char* name, bool withAction) {
        engine::Object& member = test.Create(name);
        body = &member.AddComponent<PcMemberBody>();
        data = &member.AddComponent<PcData>();
        data->Data = record;
        status = &member.AddComponent<PcActionStatus>();
        if (withAction) {
            action = &member.AddComponent<PcActionNormal>();
            action->SetActionStatus(status);
        }
        return member;
    }

    testing_support::TestRuntime test;
    std::shared_ptr<TemporaryBattleCharacter> record = PcMemberRecord();
    PcMemberBody* body = nullptr;
    PcData* data = nullptr;
    PcActionStatus* status = nullptr;
    PcActionNormal* action = nullptr;
};

}  // namespace pc_member_testing
