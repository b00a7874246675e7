// Owned characters with arbitrary expiry texts and a team list of arbitrary slots through the removal
// list and the removal: the first byte gives the number of rows, five bytes a row give its character,
// stone and equipment; the rest are the owned characters' expiry texts, one a line. Never a crash, no
// row outside the list written, each listed character once, every row of a team that lost a member
// closed up, each kept member kept as often as before, and a second removal changes nothing.

#include "events/top/EventCharacterRules.h"

#include "engine/Log.h"
#include "net/DateTime.h"
#include "state/SaveData.h"
#include "state/possession/SaveCharacter.h"
#include "state/possession/SaveParty.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborts instead of using assert, so a broken rule stops the run in a build with NDEBUG too.
void Check(bool holds) {
    if (!holds) std::abort();
}

// A fixed moment, 15 January 2027 at 15:00, so that the same bytes give the same result on
// whatever day they are run.
DateTime FuzzNow() { return DateTime{date::local_days{date::year{2027} / 1 / 15}} + std::chrono::hours{15}; }

// One party slot copied by value. The party list holds shared pointers, so a copied list would
// show the removal's writes in its "before" state as well.
struct Row {
    int32_t id, team, member, stone, e1, e2, e3;
};

std::vector<Row> Snapshot() {
    std::vector<Row> rows;
    for (const auto& slot : SaveData::PartyList())
        rows.push_back({slot->id, slot->party_number, slot->user_character_id, slot->user_element_stone_id,
                        slot->user_equipment_id_1, slot->user_equipment_id_2, slot->user_equipment_id_3});
    return rows;
}

// Compares in list order, so the same rows in another order count as different.
bool SameRows(const std::vector<Row>& a, const std::vector<Row>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].team != b[i].team || a[i].member != b[i].member || a[i].stone != b[i].stone ||
            a[i].e1 != b[i].e1 || a[i].e2 != b[i].e2 || a[i].e3 != b[i].e3)
            return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    SaveData::Reset();
    if (size == 0) return 0;
    // 0 to 31 rows. The checks below treat the first 24 as the team list, so a count above 24
    // gives rows that the removal must leave alone.
    const std::size_t rowCount = data[0] % 32;
    std::size_t at = 1;
    for (std::size_t i = 0; i < rowCount; ++i) {
        auto slot = std::make_shared<SaveParty>();
        slot->id = static_cast<int32_t>(i) + 1;
        // Four rows make a team: rows 0 to 3 are team 1, and row 30 is in team 30 / 4 + 1 = 8.
        slot->party_number = static_cast<int32_t>(i / 4) + 1;
        int32_t fields[5] = {};
        // 0 stands for an empty place and 1 to 11 match the ids the owned characters can get, so a
        // member may be missing from the lists or stand in several places. Once the input has run
        // out, the remaining fields are 0.
        for (int32_t& field : fields) field = at < size ? data[at++] % 12 : 0;
        slot->user_character_id = fields[0];
        slot->user_element_stone_id = fields[1];
        slot->user_equipment_id_1 = fields[2];
        slot->user_equipment_id_2 = fields[3];
        slot->user_equipment_id_3 = fields[4];
        SaveData::PartyList().push_back(std::move(slot));
    }

    // Owned characters 1 to 11 by line; characters whose line starts with '!' are filed as event-ended.
    event_characters::Characters owned, ended;
    const std::string_view rest(reinterpret_cast<const char*>(data) + std::min(at, size), size - std::min(at, size));
    std::size_t start = 0;
    // The comparison is <= so that an empty last line counts: "a\n" gives character 1 the text "a"
    // and character 2 an empty one, and an empty rest still gives character 1.
    for (int32_t id = 1; id <= 11 && start <= rest.size(); ++id) {
        // Without a further newline, find returns npos, the largest size_t, and min turns it into
        // the end of the text.
        const std::size_t end = std::min(rest.find('\n', start), rest.size());
        std::string_view line = rest.substr(start, end - start);
        start = end + 1;
        auto character = std::make_shared<SaveCharacter>();
        character->id = id;
        // Characters 4 and 8 get the special character id; the others get distinct ones, such as
        // 10003 for character 3.
        character->chara_id = id % 4 == 0 ? event_characters::AshCharaId : 10000 + id;
        const bool isEnded = !line.empty() && line.front() == '!';
        if (isEnded) line.remove_prefix(1);
        character->expire_time = std::string(line);
        (isEnded ? ended : owned).push_back(std::move(character));
    }

    const auto listed = event_characters::GetDeleteCharacter(owned, SaveData::PartyList(), ended, FuzzNow());
    // The yes-or-no question and the list must agree for the same arguments and the same moment.
    Check(event_characters::IsDeleteCharacter(owned, SaveData::PartyList(), ended, FuzzNow()) == !listed.empty());
    std::vector<int32_t> removedIds;
    for (const auto& character : listed) {
        // Compares pointers, so this counts the same record listed twice, not two records with
        // equal fields.
        Check(std::count(listed.begin(), listed.end(), character) == 1);
        removedIds.push_back(character->id);
    }
    // With no ended character in a team, there is no reason to list one, so each listed record
    // must come from the owned characters.
    if (!event_characters::IsDeleteCharacterPaty(SaveData::PartyList(), ended))
        for (const auto& character : listed) Check(std::find(owned.begin(), owned.end(), character) != owned.end());

    const std::vector<Row> before = Snapshot();
    event_characters::RemoveFromTeams(removedIds, owned);
    const std::vector<Row> after = Snapshot();
    Check(after.size() == before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        Check(after[i].id == before[i].id && after[i].team == before[i].team);
        // Rows from index 24 on keep member and stone; in the rows before it, no listed id may be
        // left.
        if (i >= 24)
            Check(after[i].member == before[i].member && after[i].stone == before[i].stone);
        else
            Check(after[i].member == 0 || std::find(removedIds.begin(), removedIds.end(), after[i].member) == removedIds.end());
    }
    // Walks the teams by index, four rows at a time. The last team may be short: with 10 rows it
    // is rows 8 and 9.
    for (std::size_t first = 0; first < std::min<std::size_t>(after.size(), 24); first += 4) {
        const std::size_t last = std::min(first + 4, after.size());
        // Counts places per member, since one character can stand in a team twice. For members 3,
        // 5, 3, 0 with 5 listed, kept is {3: 2}, so afterwards 3 must still stand there twice.
        std::map<int32_t, int> kept, now;
        bool lost = false;
        for (std::size_t i = first; i < last; ++i) {
            const bool leaving = std::find(removedIds.begin(), removedIds.end(), before[i].member) != removedIds.end();
            lost = lost || (before[i].member != 0 && leaving);
            if (before[i].member != 0 && !leaving) ++kept[before[i].member];
            if (after[i].member != 0) ++now[after[i].member];
        }
        // A team that lost nobody keeps its members in their places, with the empty places between
        // them.
        if (!lost) {
            for (std::size_t i = first; i < last; ++i) Check(after[i].member == before[i].member);
            continue;
        }
        // Closed up: no member after an empty place.
        bool gap = false;
        // For example 3, 3, 0, 0 passes, while 3, 0, 3, 0 fails at the third row.
        for (std::size_t i = first; i < last; ++i) {
            if (after[i].member == 0) gap = true;
            else Check(!gap);
        }
        // A team whose members all left may stay empty or hold a single member in one place, which
        // need not have been in it before.
        if (kept.empty()) {
            Check(now.size() <= 1);
            if (!now.empty()) Check(now.begin()->second == 1);
        } else {
            Check(now == kept);
        }
    }
    event_characters::RemoveFromTeams(removedIds, owned);
    // Compares all seven fields, so equipment, which the checks above do not look at, must also
    // stay the same on the second pass.
    Check(SameRows(Snapshot(), after));
    SaveData::Reset();
    return 0;
}
