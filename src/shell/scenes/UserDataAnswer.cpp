/*
 * Turns a user data answer into the game's held state in two steps. Read builds the gacha and
 * present records and checks the ids and quest numbers, and it stops at the first failure. Apply
 * then writes: first the possessions, which can still fail and are rolled back if they do, then
 * quest progress, presents, gacha lists and event periods. Possessions, quest rows and event
 * periods are read from the answer again in Apply, so it must stay alive and unchanged between the
 * two calls.
 */
#include "shell/scenes/UserDataAnswer.h"

#include "net/ResponseData.h"
#include "sdk/core/TryParseInt32.h"
#include "state/SaveData.h"
#include "state/possession/PossessionOverwrites.h"
#include "state/possession/SaveParty.h"
#include "state/possession/SavePresent.h"
#include "state/progress/QuestHistoryUpdate.h"
#include "state/session/TemporaryData.h"
#include "state/session/TemporaryEventData.h"

#include <cassert>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace {

// The quotes tell a missing text from one that spells the word: a missing id prints as none, the
// text none as 'none'.
std::string Quoted(const net::wire::Text& text) { return text ? "'" + *text + "'" : "none"; }

engine::Result<int32_t> ReadId(const char* what, const net::wire::Text& id) {
    // A missing id takes the same path as one that does not parse. For a gacha group without an id
    // the error reads "gacha group: id none is not a number".
    if (const auto value = id ? Tessera::TryParseInt32(*id) : std::nullopt) return *value;
    return engine::Fail(std::string(what) + ": id " + Quoted(id) + " is not a number");
}

/// The held lists the answer replaces, taken out of the mirror while the new ones are built.
struct Possessions {
    SaveData::List<SaveCharacter> characters, eventEndCharacters;
    SaveData::List<SaveElementStone> elementStones;
    SaveData::List<SaveEquipment> equipment;
    SaveData::List<SaveParty> parties;
    SaveData::List<SaveItem> items;
    SaveData::List<SaveMaterial> materials;

    /// Swapping twice puts the mirror back as it was.
    void SwapWithMirror() {
        // Both character lists are exchanged, so a rollback also brings back the event-end
        // characters.
        std::swap(characters, SaveData::CharacterList());
        std::swap(eventEndCharacters, SaveData::EventEndCharacterList());
        std::swap(elementStones, SaveData::ElementStoneList());
        std::swap(equipment, SaveData::EquipmentList());
        std::swap(parties, SaveData::PartyList());
        std::swap(items, SaveData::ItemList());
        std::swap(materials, SaveData::MaterialList());
    }
};

/// A record whose row names something the master tables lack throws while it is built; the held
/// lists are then put back, so the answer changes nothing.
engine::Result<void> ApplyPossessions(const net::wire::ResponseData& answer) {
    Possessions before;
    // The members of before start empty, so this swap empties the mirror and leaves the old lists
    // in before. Until the rebuild ends, a reader of the mirror would find empty or half-filled
    // lists.
    before.SwapWithMirror();
    try {
        PossessionOverwrites::OverwriteCharacterList(answer.UserCharacterList);
        PossessionOverwrites::OverwriteElementStoneList(answer.UserElementStoneList);
        PossessionOverwrites::OverwriteEquipmentList(answer.UserEquipmentList);
        // Parties are appended, so the list matches the answer's rows only because the swap above
        // emptied it.
        for (const auto& row : answer.UserPartyList) SaveData::PartyList().push_back(std::make_shared<SaveParty>(row));
        PossessionOverwrites::OverwriteItemList(answer.UserItemList);
        PossessionOverwrites::OverwriteMaterialList(answer.UserMaterialList);
        return {};
    } catch (const std::exception& error) {
        // The old lists return to the mirror, and the partly built ones move into before and are
        // released when the function returns.
        before.SwapWithMirror();
        return engine::Fail(std::string("a possession cannot be built: ") + error.what());
    }
}

}  // namespace

engine::Result<UserDataAnswer::GachaLists> UserDataAnswer::ReadGachaLists(const net::wire::ResponseData& answer) {
    // The records collect in a local value, so one bad id among many rows drops all three lists
    // and no session list is touched.
    GachaLists read;
    for (const auto& row : answer.GachaGroupList) {
        auto id = ReadId("gacha group", row.id);
        if (!id) return engine::Fail(id.Error());
        // Only the id has to be parsed from text here. Missing texts become empty strings, so they
        // do not fail the row.
        read.groups.push_back({*id, row.title.value_or(""), row.sort_no, row.start_at.value_or(""),
                               row.end_at.value_or(""), row.draw_limit, row.link.value_or(""), row.banner_type});
    }
    for (const auto& row : answer.UserGachaHistoryList) {
        auto id = ReadId("gacha history", row.id);
        if (!id) return engine::Fail(id.Error());
        read.histories.push_back({*id, row.gacha_id, row.date, row.draw_cnt});
    }
    for (const auto& row : answer.UserGachaGroupHistoryList) {
        auto id = ReadId("gacha group history", row.id);
        if (!id) return engine::Fail(id.Error());
        read.groupHistories.push_back({*id, row.gacha_group_id, row.draw_cnt});
    }
    return read;
}

// Each list is set even when it is empty, so entries from an earlier answer do not linger.
void UserDataAnswer::GachaLists::Apply() const {
    TemporaryData::SetGachaGroupList(groups);
    TemporaryData::SetGachaHistoryList(histories);
    TemporaryData::SetGachaGroupHistoryList(groupHistories);
}

engine::Result<UserDataAnswer> UserDataAnswer::Read(const net::wire::ResponseData& answer) {
    // The constructor stores just the address of the answer. The object is returned only after
    // every check below has passed.
    UserDataAnswer read(answer);
    auto gacha = ReadGachaLists(answer);
    if (!gacha) return engine::Fail(gacha.Error());
    read.gacha_ = std::move(gacha).Value();
    // The quest rows are checked but not kept, since Apply reads them from the answer again. They
    // are checked here because Apply has no way to undo the possessions once they are in.
    if (auto checked = QuestHistoryUpdate::CheckQuestHistoryList(answer.UserQuestHistoryList); !checked)
        return engine::Fail(checked.Error());
    if (auto checked = QuestHistoryUpdate::CheckQuestEpisodeList(answer.UserQuestEpisodeList); !checked)
        return engine::Fail(checked.Error());
    for (const auto& row : answer.UserPresentList) {
        auto present = SavePresent::Create(row);
        if (!present) return engine::Fail("present: " + present.Error());
        read.presents_.push_back(std::move(present).Value());
    }
    return read;
}

engine::Result<void> UserDataAnswer::Apply() const {
    const net::wire::ResponseData& answer = *answer_;
    // The possessions are the one part that can still refuse: they are built aside and go in whole, so
    // that a refusal leaves the mirror as it was. Nothing after them can refuse.
    if (auto applied = ApplyPossessions(answer); !applied) return applied;
    // This must come after the possessions: a refusal above returns before quest progress,
    // presents or session lists are written.
    const auto histories = QuestHistoryUpdate::SetQuestHistoryList(answer.UserQuestHistoryList);
    const auto counts = QuestHistoryUpdate::ApplyQuestEpisodeList(answer.UserQuestEpisodeList);
    // Read has checked the same rows, so a failure here means the check and the update disagree.
    // The casts below keep both variables used when NDEBUG removes the assert.
    assert(histories && counts && "user data: Read let a number through that does not read");
    (void)histories;
    (void)counts;
    // Apply is const, so the presents are copied and this object keeps its own list.
    SaveData::NotReceivedPresentList() = presents_;
    gacha_.Apply();
    TemporaryEventData::QuestEventPeriodList() = answer.QuestEventPeriodList;
    return {};
}
