// Decoding a large "user/data" answer into ResponseData, against nlohmann's plain parse of the same bytes.

#include "net/ResponseData.h"
#include "net/WireCodec.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using nlohmann::ordered_json;

// Passes a number on as a JSON string. Most ids, levels and counts below go through it, so the
// decoder has to turn text back into integers for them; fields given as plain ints stay JSON
// numbers. A bool converts too: i % 7 == 0 becomes "1" or "0".
std::string Decimal(int value) { return std::to_string(value); }

// About 2 MB of indented JSON: 500 characters, 2,000 pieces of equipment, 300 presents and the rest of a login.
std::string UserDataAnswer() {
    // ordered_json keeps its members in a vector in insertion order, so adding a key to d can move
    // the earlier lists and leave references to them dangling. Each list is therefore filled
    // completely before the next d[...] is written; keep that order when adding one.
    ordered_json d = ordered_json::object();
    ordered_json& characters = d["UserCharacterList"] = ordered_json::array();
    for (int i = 0; i < 500; ++i) {
        // The row id is unique while chara_id repeats after 120 rows: i = 0 and i = 120 both give
        // 1000, with ids 100000 and 100120.
        characters.push_back({{"id", Decimal(100000 + i)}, {"chara_id", Decimal(1000 + i % 120)},
                              {"experience", Decimal(i * 731)}, {"level", Decimal(1 + i % 80)},
                              {"awakening_cnt", Decimal(i % 5)}, {"extend_hp", Decimal(i % 30)},
                              {"extend_attack", Decimal(i % 20)}, {"extend_defense", Decimal(i % 25)},
                              {"extend_avoidance_prob", "0"}, {"extend_active_skill_1_cnt", Decimal(i % 3)},
                              {"extend_active_skill_2_cnt", Decimal(i % 2)},
                              {"expire_time", i % 10 == 0 ? "2027-01-31 23:59:59" : ""}});
    }
    ordered_json& equipment = d["UserEquipmentList"] = ordered_json::array();
    // DecodeResponseData checks for exactly 2000 decoded rows, so this count and that check have
    // to change together.
    for (int i = 0; i < 2000; ++i) {
        equipment.push_back({{"id", Decimal(500000 + i)}, {"equipment_id", Decimal(20000 + i % 400)},
                             {"experience", Decimal(i * 97)}, {"combine_cnt", Decimal(i % 4)},
                             {"level", Decimal(1 + i % 50)}, {"skill_passive_level", Decimal(1 + i % 10)},
                             {"stock_room", Decimal(i % 2)}, {"locked", Decimal(i % 7 == 0)}});
    }
    ordered_json& presents = d["UserPresentList"] = ordered_json::array();
    for (int i = 0; i < 300; ++i) {
        presents.push_back({{"id", Decimal(900000 + i)}, {"present_id", Decimal(30 + i % 12)},
                            {"present_type", Decimal(1 + i % 5)}, {"present_num", Decimal(1 + i % 10)},
                            {"text", "イベント報酬です。お受け取りください。期限を過ぎると受け取れなくなります。(" + Decimal(i) + ")"},
                            {"expire_time", "2027-02-28 23:59:59"}, {"create_time", "2026-12-01 12:00:00"},
                            {"update_time", "2026-12-01 12:00:00"}});
    }
    ordered_json& stones = d["UserElementStoneList"] = ordered_json::array();
    for (int i = 0; i < 300; ++i) {
        stones.push_back({{"id", Decimal(700000 + i)}, {"element_stone_id", Decimal(300 + i % 60)},
                          {"awakening_cnt", "0"}, {"skill_active_level", "1"}, {"skill_passive_id_1", "11"},
                          {"skill_passive_id_2", "0"}, {"skill_passive_id_3", "0"}});
    }
    ordered_json& parties = d["UserPartyList"] = ordered_json::array();
    for (int i = 0; i < 24; ++i) {
        // Four rows make a party: i = 0 to 3 give party_number 1, i = 20 to 23 give 6. The
        // character, equipment and stone ids point at rows generated above, which holds while
        // those lists have at least 24 entries. nullptr is written as JSON null, so the decoder
        // meets null beside strings.
        parties.push_back({{"id", Decimal(i + 1)}, {"party_number", Decimal(i / 4 + 1)},
                           {"user_character_id", Decimal(100000 + i)}, {"user_equipment_id_1", Decimal(500000 + i)},
                           {"user_equipment_id_2", nullptr}, {"user_equipment_id_3", nullptr},
                           {"user_element_stone_id", Decimal(700000 + i)}});
    }
    ordered_json& items = d["UserItemList"] = ordered_json::array();
    for (int i = 0; i < 80; ++i) items.push_back({{"id", Decimal(i)}, {"item_id", Decimal(i + 1)}, {"number", "12"}});
    ordered_json& history = d["UserQuestHistoryList"] = ordered_json::array();
    // cleared_quest needs more than 32 bits, and a double could not hold it exactly.
    for (int i = 0; i < 60; ++i)
        history.push_back({{"id", Decimal(i)}, {"group_no", Decimal(i + 1)}, {"cleared_quest", "1152921504606846975"}});
    ordered_json& episodes = d["UserQuestEpisodeList"] = ordered_json::array();
    for (int i = 0; i < 8000; ++i) episodes.push_back({{"quest_episode_id", Decimal(10000 + i)}, {"cleared_cnt", Decimal(i % 9)}});
    ordered_json& materials = d["UserMaterialList"] = ordered_json::array();
    for (int i = 0; i < 500; ++i)
        materials.push_back({{"id", Decimal(i)}, {"material_id", Decimal(40000 + i)}, {"number", Decimal(i % 99)}});
    ordered_json& events = d["QuestEventPeriodList"] = ordered_json::array();
    for (int i = 0; i < 100; ++i) {
        // Here the ids and numbers are JSON numbers, unlike the string ids of the lists above.
        events.push_back({{"id", i}, {"title", "期間限定イベント " + Decimal(i)}, {"event_type", 1}, {"sort_no", i},
                          {"gate_open", "2026-12-01 00:00:00"}, {"start_at", "2026-12-01 00:00:00"},
                          {"end_at", "2027-01-15 23:59:59"}, {"gate_close", "2027-01-20 23:59:59"},
                          {"quest_event_episode_id", 200001 + i}, {"quest_extra_group_id", 0}, {"unlock_quest_extra_id", 0}});
    }
    ordered_json& draws = d["UserGachaHistoryList"] = ordered_json::array();
    for (int i = 0; i < 3000; ++i)
        draws.push_back({{"id", Decimal(i)}, {"gacha_id", 100 + i}, {"date", 20261200 + i % 28}, {"draw_cnt", i % 11}});
    d["Extra"] = {{"IsBeginner", false}, {"PresentBadge", {{"all", 300}, {"limit_less", 0}, {"limited", 300}}}};
    // The double braces matter: a list holding one key-value pair becomes an object, while a
    // single pair of braces would make an array of two elements.
    d["Notify"] = {{"Badge", {{"NewExchanges", ordered_json::array()}}}, {"AdminPresentList", ordered_json::array()}};
    return ordered_json{{"r", 0}, {"d", d}, {"t", "2026-12-27 10:00:00"}}.dump(2);
}

// Built on the first call and kept until the program ends. Both benchmarks fetch it before their
// loops, so generating the text is not timed and both read the same bytes.
const std::string& Answer() {
    static const std::string answer = UserDataAnswer();
    return answer;
}

void DecodeResponseData(benchmark::State& state) {
    const std::string& answer = Answer();
    for (auto _ : state) {
        auto decoded = net::ReadResponseObject(answer);
        // Ok() is tested first, so the value is only reached after a successful decode.
        if (!decoded.Ok() || decoded->d.UserEquipmentList.size() != 2000) state.SkipWithError("decoding failed");
        benchmark::DoNotOptimize(decoded);
    }
    // Total bytes over all iterations, from which the library reports a throughput; the "bytes"
    // counter is the size of one answer.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
    state.counters["bytes"] = static_cast<double>(answer.size());
}
BENCHMARK(DecodeResponseData)->Unit(benchmark::kMillisecond);

// The baseline: it builds only a generic JSON tree, with no typed fields filled. As in
// DecodeResponseData, the result is destroyed at the end of each iteration, so freeing it counts
// in the time.
void ParseRawJson(benchmark::State& state) {
    const std::string& answer = Answer();
    for (auto _ : state) {
        auto parsed = nlohmann::json::parse(answer);
        benchmark::DoNotOptimize(parsed);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * answer.size()));
}
BENCHMARK(ParseRawJson)->Unit(benchmark::kMillisecond);

}  // namespace
