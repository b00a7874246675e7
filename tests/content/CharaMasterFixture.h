#pragma once
// The sample master set with some character tables replaced, loaded; effect rows placed by hand.

#include "MasterSetFixture.h"
#include "content/MasterOriginalSkillActive.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

struct CharaMasterFixture : MasterSetFixture {
    static constexpr const char* CharaHeader =
        "id,name,crown_name,rarity,attribute,attack_type,attack_range,max_level,hp,max_hp,attack,max_attack,"
        "defense,max_defense,avoidance_prob,max_avoidance_prob,prism_burst_id,chara_active_skill_growth_group_id,"
        "voice_actor,illustrator,description,standing_id\n";

    /// A chara.csv line of a character with the given rarity and growth group, every other cell plain.
    static std::string CharaLine(int32_t id, int32_t rarity, int32_t groupId = 1, int32_t maxLevel = 50) {
        return std::to_string(id) + ",n,c," + std::to_string(rarity) + ",1,1,1," + std::to_string(maxLevel) +
               ",1,2,3,4,5,6,7,8,1001," + std::to_string(groupId) + ",v,i,d,0\n";
    }

    void Load(const std::map<std::string, std::string>& overrides) {
        InstallSampleSet(overrides);
        const auto loaded = MasterData::ReadMasterData();
        ASSERT_TRUE(loaded.Ok()) << loaded.Error();
    }

    /// Replaces the effect rows by rows of the given ids and effect types.
    static void SetEffects(const std::vector<std::pair<int32_t, int32_t>>& idAndType) {
        std::string text = "id,effect_type,continuous_time,range_type,effect_value,special_condition_00,"
                           "special_condition_00_value,special_condition_01,special_condition_01_value,"
                           "special_condition_02,special_condition_02_value,special_condition_03,"
                           "special_condition_03_value\n";
        for (const auto& [id, type] : idAndType)
            text += std::to_string(id) + "," + std::to_string(type) + ",0,1,0,0,0,0,0,0,0,0,0\n";
        auto reader = TableCsvReader::Load("original_skill_active.csv", text);
        ASSERT_TRUE(reader.Ok()) << reader.Error();
        auto& effects = MasterData::originalSkillActive();
        effects = {};
        while (reader.Value().Step()) {
            auto row = MasterOriginalSkillActive::FromRow(reader.Value());
            effects.emplace(row->id(), std::move(row));
        }
    }
};
