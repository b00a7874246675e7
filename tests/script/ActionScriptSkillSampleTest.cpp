// Two players of the sample party member play its skill against two sample enemies at once: their
// hit effects and line elements never share a name, the elements come and go on time, and each
// member's totals follow its last hit.
#include "FighterStatus.h"
#include "PlayerFixture.h"

#include "script/BattleEnemyPort.h"
#include "script/BattlePartyPort.h"
#include "script/BattleRulesPort.h"
#include "script/CharacterBodyBehaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

float SkillSampleNow() { return TimeEventController::getInstance()->AnimationTime(); }

/// The members' skill hits the enemies; the times their totals' pop-ups end are kept by member.
struct SkillSampleParty final : BattlePartyPort {
    bool IsPartyMember(const engine::Object& object) const override { return members.contains(&object); }
    std::vector<engine::Ref<engine::Object>> GetActiveDamageList(const engine::Object& /*member*/) const override {
        return enemies;
    }
    std::shared_ptr<TemporaryBattleStatusBase> MemberStatus(const engine::Object& /*object*/) const override {
        return status;
    }
    void EndTotalPopup(engine::Object& object) override { ended[&object].push_back(SkillSampleNow()); }
    std::set<const engine::Object*> members;
    std::vector<engine::Ref<engine::Object>> enemies;
    std::shared_ptr<TemporaryBattleStatusBase> status = std::make_shared<script_test::FighterStatus>(100);
    std::map<const engine::Object*, std::vector<float>> ended;
};

struct SkillSampleEnemies final : BattleEnemyPort {
    std::shared_ptr<TemporaryBattleStatusBase> TargetStatus(const engine::Object& /*object*/) const override {
        return status;
    }
    std::shared_ptr<TemporaryBattleStatusBase> status = std::make_shared<script_test::FighterStatus>(100000, 100000);
};

/// The times of the hits (lastAttack or not) and of the totals (rate 1 and not last, of a skill
/// split over two hits).
struct SkillSampleRules final : BattleRulesPort {
    DamageData PcToEnemyDamage(const MasterCharaSkillActive*, const TemporaryBattleStatusBase&,
                               const TemporaryBattleStatusBase&, bool, bool lastAttack, float rate) const override {
        (rate == 1 && !lastAttack ? totals : hits).push_back(SkillSampleNow());
        return {};
    }
    mutable std::vector<float> hits;
    mutable std::vector<float> totals;
};

struct SkillSampleBody final : CharacterBodyBehaviour {};

/// When an effect object was first and last seen.
struct SkillSampleSeen {
    float first = 0;
    float last = 0;
};

struct ActionScriptSkillSampleTest : script_test::PlayerFixture {
    void SetUp() override {
        PlayerFixture::SetUp();
        if (!std::getenv("CLIENT_SAMPLE_BUNDLES")) GTEST_SKIP() << "CLIENT_SAMPLE_BUNDLES is not set (run through ctest)";
        ASSERT_TRUE(UsePartySamples());
        UsePorts(field, party, enemies);
        SetBattleRulesPort(&rules);
        for (const char* name : {"dm", "CanvasBeforeUI"}) test.Create(name);
        effects = &test.Create("Effects");
        line = &test.Create("BattleParty");
        for (engine::Vector3 at : {engine::Vector3{300, 100, 0}, engine::Vector3{360, 40, 0}}) {
            engine::Object& enemy = test.Create("m00001");
            enemy.SetLocalPosition(at);
            party.enemies.emplace_back(enemy);
        }
        for (engine::Vector3 at : {engine::Vector3{30, 100, 0}, engine::Vector3{30, -60, 0}}) {
            engine::Object& member = test.Create("c00001");
            member.SetLocalPosition(at);
            member.AddComponent<SkillSampleBody>();
            party.members.insert(&member);
            auto& player = member.AddComponent<TvActionScript>();
            player.Setup("c00001", nullptr);
            players.push_back(&player);
        }
    }
    void TearDown() override {
        SetBattleRulesPort(nullptr);
        PlayerFixture::TearDown();
    }
    /// Notes the hit effects under the root by scene name; no two at a time share a name.
    void See(const engine::Object& root, std::map<std::string, SkillSampleSeen>& seen) {
        std::set<std::string> now;
        for (const engine::Object* child : root.Children()) {
            if (!child->Name().starts_with("pm_sys_hit")) continue;
            EXPECT_TRUE(now.insert(child->Name()).second) << child->Name();
            auto [entry, added] = seen.try_emplace(child->Name(), SkillSampleSeen{SkillSampleNow(), SkillSampleNow()});
            entry->second.last = SkillSampleNow();
        }
    }

    BattleFieldPort field;
    SkillSampleParty party;
    SkillSampleEnemies enemies;
    SkillSampleRules rules;
    engine::Object* effects = nullptr;
    engine::Object* line = nullptr;
    std::vector<TvActionScript*> players;
};

TEST_F(ActionScriptSkillSampleTest, TwoMembersSkillsHitBothEnemiesAndTotalAfterTheirLastHits) {
    for (TvActionScript* player : players) player->LoadAction("SKILL");
    const float start = SkillSampleNow();
    std::map<std::string, SkillSampleSeen> hitEffects;
    std::map<std::string, SkillSampleSeen> elements;
    const auto playing = [this] {
        return party.ended.size() < 2 ||
               std::any_of(players.begin(), players.end(), [](const TvActionScript* player) { return !player->IsEnd(); });
    };
    for (int frame = 0; frame < 80 && playing(); ++frame) {
        test.Step();
        See(*effects, hitEffects);
        See(*line, elements);
    }
    for (const TvActionScript* player : players) EXPECT_TRUE(player->IsEnd());
    EXPECT_EQ(hitEffects.size(), 2U * 2 * 2) << "two lines of effects on two enemies, for each member";
    for (const auto& [name, seen] : elements) EXPECT_FALSE(hitEffects.contains(name)) << name;

    // Five elements a member, one every 0.125 s, each for a quarter of a second.
    ASSERT_EQ(elements.size(), 10U);
    std::vector<float> born;
    for (const auto& [name, seen] : elements) {
        born.push_back(seen.first);
        EXPECT_NEAR(seen.last - seen.first, 0.25f - 1.0f / FramesPerSecond, 1e-3f) << name;
    }
    std::sort(born.begin(), born.end());
    for (std::size_t i = 0; i < born.size(); ++i)
        EXPECT_NEAR(born[i], born[0] + 0.125f * static_cast<float>(i / 2), 1e-3f) << i;
    EXPECT_LE(born[0] - start, 1.0f / FramesPerSecond);
    EXPECT_EQ(line->ChildCount(), 0U);

    ASSERT_EQ(rules.hits.size(), 2U * 2 * 2);
    ASSERT_EQ(rules.totals.size(), 2U * 2);
    const float lastHit = *std::max_element(rules.hits.begin(), rules.hits.end());
    for (float total : rules.totals) EXPECT_NEAR(total - lastHit, 0.2f, 1.0f / FramesPerSecond);
    ASSERT_EQ(party.ended.size(), 2U);
    for (const auto& [member, ends] : party.ended) {
        ASSERT_EQ(ends.size(), 2U) << "one pop-up a target";
        for (float end : ends) EXPECT_NEAR(end - rules.totals.front(), 0.6f, 1.0f / FramesPerSecond);
    }
    EXPECT_EQ(Logged("action script"), 0) << logged;
}

}  // namespace
