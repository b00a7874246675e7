/*
 * Decides when an episode is visible, challengeable and startable, and derives its number and pack
 * file name. Most answers are computed on demand from the master tables, the SaveData tree, the
 * registered clock and the possession records. Setup stores the two exceptions, prevQuestEpisode
 * and unlockItemId, which the visibility and challenge rules read, so it must run once the whole
 * tree is linked. IsChallengeable builds on IsVisible, which in turn asks the previous episode
 * whether it is cleared.
 */
#include "state/progress/SaveQuestEpisode.h"

#include "content/MasterArchiveScenario.h"
#include "content/MasterData.h"
#include "content/MasterExchange.h"
#include "content/MasterItem.h"
#include "content/MasterQuestCondition.h"
#include "content/MasterQuestEventEpisode.h"
#include "content/MasterQuestEventPeriod.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterQuestSubEpisode.h"
#include "content/MasterRewardCharacter.h"
#include "state/SaveData.h"
#include "state/progress/QuestProgressClock.h"
#include "state/progress/QuestProgressPossessions.h"
#include "state/progress/SaveMapSymbol.h"
#include "state/progress/SaveQuest.h"
#include "state/progress/SaveQuestGroup.h"
#include "state/progress/SiblingNodes.h"
#include "ui/extensions/IntExtentions.h"

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

namespace {

using Episodes = std::vector<std::shared_ptr<SaveQuestEpisode>>;

// The master row may be one of several classes, and a column its class lacks reads as zero. The
// getters below can thus be called on any episode, with 0 meaning that there is no such value.
template <typename Row, typename Value>
Value ColumnOf(const MasterQuestEpisode& row, Value (Row::*column)() const) {
    const auto* kind = dynamic_cast<const Row*>(&row);
    return kind ? (kind->*column)() : Value{};
}

// Id 0 means no reference and is answered without a lookup; an id the table lacks gives the same
// null.
template <typename Map>
auto FindRow(const Map& map, int32_t id) -> typename Map::mapped_type {
    if (id == 0) return nullptr;
    const auto found = map.find(id);
    return found != map.end() ? found->second : nullptr;
}

QuestType TypeOf(const SaveQuestEpisode& episode) { return IntExtentions::ToQuestType(episode.master->id()); }

// Tells whether two episodes belong to one sequence, within which Setup links each to its
// predecessor. Main episodes form a single line, character episodes one per character, and event
// episodes one per period.
bool SameLine(const SaveQuestEpisode& a, const SaveQuestEpisode& b) {
    const QuestType type = TypeOf(a);
    if (type != TypeOf(b)) return false;
    switch (type) {
    case QuestType::Main: return true;
    case QuestType::Chara: return a.GetCharaId() == b.GetCharaId();
    case QuestType::Event: return a.GetQuestEventPeriodId() == b.GetQuestEventPeriodId();
    // An episode of another type doesn't even match itself, so its line stays empty and Setup
    // gives it no predecessor.
    default: return false;
    }
}

// Section decides first, then chapter, then id: section 1, chapter 2, id 9 comes before section 1,
// chapter 3, id 4. The id makes the order strict between episodes of one chapter.
bool ComesBefore(const std::shared_ptr<SaveQuestEpisode>& a, const std::shared_ptr<SaveQuestEpisode>& b) {
    return std::tuple(a->master->section_no(), a->master->chapter_no(), a->master->id()) <
           std::tuple(b->master->section_no(), b->master->chapter_no(), b->master->id());
}

bool OwnsCharacter(int32_t charaId) { return GetQuestProgressPossessions().FindOwnedCharacter(charaId).has_value(); }

// Pads with zeros and never truncates: 7 at width 3 gives "007", 1234 stays "1234". The sign isn't
// counted in the width, so -7 gives "-007". Widening before the negation keeps the smallest 32-bit
// value from overflowing.
std::string Padded(int32_t value, std::size_t width) {
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

int32_t SaveQuestEpisode::GetCharaId() const { return ColumnOf(*master, &MasterQuestSubEpisode::chara_id); }

// A zero from the sub-episode column, whether stored or due to the row's class, falls through to
// the event column.
int32_t SaveQuestEpisode::GetCharaDisplayId() const {
    if (const int32_t id = ColumnOf(*master, &MasterQuestSubEpisode::chara_display_id)) return id;
    return ColumnOf(*master, &MasterQuestEventEpisode::chara_display_id);
}

int32_t SaveQuestEpisode::GetUnlockQuestEpisodeId() const {
    if (const int32_t id = ColumnOf(*master, &MasterQuestSubEpisode::unlock_quest_episode_id)) return id;
    return ColumnOf(*master, &MasterQuestEventEpisode::unlock_quest_episode_id);
}

int32_t SaveQuestEpisode::GetUnlockCharaLevel() const {
    return ColumnOf(*master, &MasterQuestSubEpisode::unlock_chara_level);
}

int32_t SaveQuestEpisode::GetQuestEventPeriodId() const {
    return ColumnOf(*master, &MasterQuestEventEpisode::quest_event_period_id);
}

int32_t SaveQuestEpisode::GetQuestEventUnlockQuestExtraId() const {
    return ColumnOf(*master, &MasterQuestEventEpisode::unlock_quest_extra_id);
}

int32_t SaveQuestEpisode::GetLimitCnt() const { return ColumnOf(*master, &MasterQuestEventEpisode::limit_cnt); }

std::shared_ptr<const MasterChara> SaveQuestEpisode::GetChara() const {
    return FindRow(MasterData::charaList(), GetCharaId());
}

std::shared_ptr<const MasterQuestEventPeriod> SaveQuestEpisode::GetQuestEventPeriod() const {
    return FindRow(MasterData::questEventPeriod(), GetQuestEventPeriodId());
}

// NotEvent covers both an episode without a period and one whose period is not in the table.
QuestEventType SaveQuestEpisode::GetEventType() const {
    const auto period = GetQuestEventPeriod();
    return period ? period->event_type() : QuestEventType::NotEvent;
}

std::shared_ptr<const MasterItem> SaveQuestEpisode::GetUnlockItem() const {
    return FindRow(MasterData::itemList(), unlockItemId);
}

std::shared_ptr<SaveQuestEpisode> SaveQuestEpisode::GetUnlockQuestEpisode() const {
    return FindRow(SaveData::QuestEpisodeList(), GetUnlockQuestEpisodeId());
}

int32_t SaveQuestEpisode::GetPrevQuestEpisodeId() const {
    const auto previous = prevQuestEpisode.lock();
    return previous ? previous->master->id() : 0;
}

// The check for 0 keeps an episode without a period from matching a reward row whose period id is
// also 0. The first matching row wins.
std::shared_ptr<const MasterRewardCharacter> SaveQuestEpisode::GetRewardCharacter() const {
    const int32_t periodId = GetQuestEventPeriodId();
    if (periodId == 0) return nullptr;
    for (const auto& row : MasterData::rewardCharacter())
        if (row->quest_event_period_id() == periodId) return row;
    return nullptr;
}

// The user's row id of the character serves as the priority, so 0 means either no character or one
// not owned.
int32_t SaveQuestEpisode::GetCharaPriority() const {
    const int32_t charaId = GetCharaId();
    if (charaId == 0) return 0;
    const auto owned = GetQuestProgressPossessions().FindOwnedCharacter(charaId);
    return owned ? owned->id : 0;
}

Episodes SaveQuestEpisode::GetSiblings() const { return SiblingNodes(parent, this); }

namespace {

// Scans the whole condition table and keeps its order, which is what makes "the first" well
// defined for the single-valued types.
std::vector<int32_t> ConditionValues(const MasterQuestEpisode& episode, int32_t type) {
    std::vector<int32_t> values;
    for (const auto& condition : MasterData::questCondition())
        if (condition->quest_condition_group_id() == episode.quest_condition_group_id() && condition->type() == type)
            values.push_back(condition->value());
    return values;
}

/// Types 1, 2 and 8 are expected once a condition group; the first counts.
std::optional<int32_t> ConditionValue(const MasterQuestEpisode& episode, int32_t type) {
    const std::vector<int32_t> values = ConditionValues(episode, type);
    return values.empty() ? std::nullopt : std::optional(values.front());
}

}  // namespace

int32_t SaveQuestEpisode::GetMaxContinueCount() const {
    return ConditionValue(*master, MasterQuestCondition::TYPE_CONTINUE).value_or(LIMITLESS_CONTINUE_COUNT);
}

// Friends are allowed when no friend condition exists; a condition with any value other than the
// required one forbids them.
bool SaveQuestEpisode::IsAllowedFriend() const {
    const auto value = ConditionValue(*master, MasterQuestCondition::TYPE_FRIEND);
    return !value || *value == MasterQuestCondition::VALUE_FRINED_REQUIRED;
}

std::vector<int32_t> SaveQuestEpisode::GetBannedCharaIds() const {
    return ConditionValues(*master, MasterQuestCondition::TYPE_MYSELF_CHARA_IGNORE);
}

std::vector<int32_t> SaveQuestEpisode::GetEssentialCharaIds() const {
    return ConditionValues(*master, MasterQuestCondition::TYPE_MYSELF_CHARA_INCLUDE);
}

int32_t SaveQuestEpisode::GetMaxMemberCount() const {
    // Without a condition of this type the party may have four own members.
    return ConditionValue(*master, MasterQuestCondition::TYPE_CHARA_COUNT).value_or(4);
}

// Checks the user's own party entries against the episode's banned characters, essential
// characters and member limit. It doesn't look at visibility or unlocking, which IsChallengeable
// covers.
bool SaveQuestEpisode::CanStartQuest(std::span<const std::shared_ptr<SaveParty>> entries) const {
    const auto& possessions = GetQuestProgressPossessions();
    std::vector<int32_t> ownCharaIds;
    int32_t membersWithCharacter = 0;
    for (const auto& entry : entries) {
        if (!entry) continue;
        const auto read = possessions.ReadPartyEntry(*entry);
        // A support friend is left out of all three checks: it can't break a ban, can't stand in
        // for an essential character and takes no place in the member count.
        if (read.isFriend) continue;
        ownCharaIds.push_back(read.charaId);
        // Entries without a character don't count as members, so empty slots never exceed the
        // limit.
        if (read.charaId != 0) ++membersWithCharacter;
    }
    const auto owns = [&](int32_t charaId) {
        return std::find(ownCharaIds.begin(), ownCharaIds.end(), charaId) != ownCharaIds.end();
    };
    const std::vector<int32_t> banned = GetBannedCharaIds();
    if (std::any_of(banned.begin(), banned.end(), owns)) return false;
    const std::vector<int32_t> essential = GetEssentialCharaIds();
    if (!std::all_of(essential.begin(), essential.end(), owns)) return false;
    return membersWithCharacter <= GetMaxMemberCount();
}

// The first group on route 0 decides alone; the state of groups on other routes has no effect. An
// episode without a route 0 group is never cleared, which keeps its successor hidden.
bool SaveQuestEpisode::IsCleared() const {
    for (const auto& group : children)
        if (group->master->route_no() == 0) return group->IsCleared();
    return false;
}

bool SaveQuestEpisode::IsVisible() const {
    if (const auto previous = prevQuestEpisode.lock(); previous && !previous->IsCleared()) return false;
    const QuestType type = TypeOf(*this);
    if (type == QuestType::Chara && !OwnsCharacter(GetCharaId())) return false;
    // The period is compared with the moment the map scene started, not with the current time. An
    // event that ends while the map is open therefore stays visible, though IsChallengeable, which
    // also checks the current time, refuses it.
    if (type == QuestType::Event && !IsDuringPeriod(GetQuestProgressClock().QuestMapStartAt())) return false;
    const auto rewardCharacter = GetRewardCharacter();
    // Where the event period has a reward character, the episode stays hidden until the user owns
    // that character.
    return !rewardCharacter || OwnsCharacter(rewardCharacter->chara_id());
}

// An unlock episode that is unset or not in the tree doesn't block. For types other than event and
// character the unlock episode isn't consulted, and visibility alone decides.
bool SaveQuestEpisode::IsChallengeable() const {
    const auto unlockEpisode = GetUnlockQuestEpisode();
    const bool unlocked = !unlockEpisode || unlockEpisode->IsCleared();
    switch (TypeOf(*this)) {
    case QuestType::Event:
        return IsVisible() && unlocked && IsDuringPeriod() && !IsOverLimitCnt() && MeetsUnlockItemCondition();
    case QuestType::Chara: {
        if (!unlocked || !IsVisible()) return false;
        const auto owned = GetQuestProgressPossessions().FindOwnedCharacter(GetCharaId());
        // IsVisible has already refused an unowned character, so at this point the level decides;
        // reaching the unlock level exactly is enough.
        return !owned || owned->lv >= GetUnlockCharaLevel();
    }
    default:
        return IsVisible();
    }
}

bool SaveQuestEpisode::IsDuringPeriod(DateTime now) const {
    if (GetQuestEventPeriodId() == 0) return true;
    // A period the table lacks cannot be open: the episode waits for master data that name it.
    const auto period = GetQuestEventPeriod();
    // The start is inclusive and the end exclusive, so two periods that meet at one moment are
    // never both open.
    return period && period->start_at() <= now && now < period->end_at();
}

bool SaveQuestEpisode::IsDuringPeriod() const { return IsDuringPeriod(GetQuestProgressClock().GetApplicationTime()); }

bool SaveQuestEpisode::HasLimitCnt() const { return GetLimitCnt() != 0; }

// Meaningful for an episode with a limit: limit 3 and one clear leave 2. Ask HasLimitCnt first,
// since without a limit this is just the negated clear count.
int32_t SaveQuestEpisode::GetLimitCntLeft() const { return GetLimitCnt() - cleared_cnt; }

// The limit test comes first because a limit of 0 means unlimited, and any clear count would
// otherwise be over it.
bool SaveQuestEpisode::IsOverLimitCnt() const { return HasLimitCnt() && cleared_cnt >= GetLimitCnt(); }

bool SaveQuestEpisode::MeetsUnlockItemCondition() const {
    return unlockItemId == 0 || SaveData::GetItemCount(unlockItemId) > 0;
}

// Archived means that a cleared group of this episode is named by an archive row. The parent is
// compared by address, so the node must belong to the build now in SaveData.
bool SaveQuestEpisode::IsArchived() const {
    for (const auto& row : MasterData::archiveScenario()) {
        const auto group = FindRow(SaveData::QuestGroupList(), row->quest_group_id());
        if (group && group->parent.lock().get() == this && group->IsCleared()) return true;
    }
    return false;
}

bool SaveQuestEpisode::IsAlchemyUnlockEpisode() const {
    return master->id() == MasterExchange::GetAlchemyUnlockEpisodeId();
}

// Counts the episodes with the same section, character, period and chapter in the order of the
// episode list, up to and including this one: the third match gets number 3. A node that isn't in
// the list gets the number after the last match.
int32_t SaveQuestEpisode::GetEpisodeNumber() const {
    int32_t number = 0;
    for (const auto& [id, episode] : SaveData::QuestEpisodeList()) {
        if (episode->master->section_no() != master->section_no() || episode->GetCharaId() != GetCharaId() ||
            episode->GetQuestEventPeriodId() != GetQuestEventPeriodId() ||
            episode->master->chapter_no() != master->chapter_no())
            continue;
        ++number;
        if (episode.get() == this) return number;
    }
    return number + 1;
}

std::string SaveQuestEpisode::ToPackDirectoryName() const {
    switch (TypeOf(*this)) {
    case QuestType::Event: return "Download/EpisodeEvent";
    case QuestType::Chara: return "Download/EpisodeCharacter";
    case QuestType::Main: return "Download/EpisodeMain";
    default: return "";
    }
}

// The prefix depends on the type, and the rest is shared. A main episode of section 1, chapter 2,
// number 3 and symbol 12 gives "Pack_sc01_ch02_ep03_sym012". Since the number comes from
// GetEpisodeNumber, adding an earlier episode to the same chapter changes the names of those after
// it.
std::string SaveQuestEpisode::ToPackFileName() const {
    std::string name;
    switch (TypeOf(*this)) {
    case QuestType::Event: name = "Pack_ev" + Padded(GetQuestEventPeriodId(), 5); break;
    case QuestType::Chara: name = "Pack_c" + Padded(GetCharaId(), 5); break;
    case QuestType::Main: name = "Pack_sc" + Padded(master->section_no(), 2); break;
    default: return "";
    }
    return name + "_ch" + Padded(master->chapter_no(), 2) + "_ep" + Padded(GetEpisodeNumber(), 2) + "_sym" +
           Padded(master->map_symbol_id(), 3);
}

// Finds the greatest main episode by ComesBefore in one pass, without using the links Setup makes.
// With no main episode in the list the answer is false.
bool SaveQuestEpisode::IsFinalEpisodeInMainQuest() const {
    std::shared_ptr<SaveQuestEpisode> last;
    for (const auto& [id, episode] : SaveData::QuestEpisodeList())
        if (TypeOf(*episode) == QuestType::Main && (!last || ComesBefore(last, episode))) last = episode;
    return last.get() == this;
}

// Tells whether the given group id is the last open one on the route with the most open main
// groups. With groups 10, 11 and 12 open on route 0 and 20 and 21 on route 1, 12 alone qualifies;
// once 22 opens as well, the routes tie and both 12 and 22 do.
bool SaveQuestEpisode::IsLatestMainQuest(int32_t id) const {
    std::vector<std::pair<int32_t, std::vector<int32_t>>> routes;  // route number, group ids in order
    for (const auto& group : children) {
        // Closed groups are dropped before counting, so a route's length is its number of
        // challengeable groups.
        if (group->master->QuestType() != QuestType::Main || !group->IsChallengeable()) continue;
        const int32_t route = group->master->route_no();
        auto at = std::find_if(routes.begin(), routes.end(), [route](const auto& r) { return r.first == route; });
        if (at == routes.end()) at = routes.insert(routes.end(), {route, {}});
        at->second.push_back(group->master->id());
    }
    std::size_t longest = 0;
    for (const auto& [route, ids] : routes) longest = std::max(longest, ids.size());
    // With no open group there are no routes and the answer is false; a listed route has at least
    // one id, so back() is valid.
    return std::any_of(routes.begin(), routes.end(), [&](const auto& route) {
        return route.second.size() == longest && route.second.back() == id;
    });
}

// Compares section, character and period as GetEpisodeNumber does, but leaves the chapter free and
// counts the distinct ones.
bool SaveQuestEpisode::HasManyChapters() const {
    std::set<int32_t> chapters;
    for (const auto& [id, episode] : SaveData::QuestEpisodeList())
        if (episode->master->section_no() == master->section_no() && episode->GetCharaId() == GetCharaId() &&
            episode->GetQuestEventPeriodId() == GetQuestEventPeriodId())
            chapters.insert(episode->master->chapter_no());
    return chapters.size() > 1;
}

// Needs the episode list filled and the groups and quests linked, since it reads both. It
// recomputes both stored values from scratch, so it can be run again.
void SaveQuestEpisode::Setup() {
    Episodes line;
    for (const auto& [id, episode] : SaveData::QuestEpisodeList())
        if (SameLine(*this, *episode)) line.push_back(episode);
    std::sort(line.begin(), line.end(), ComesBefore);
    const auto self = std::find_if(line.begin(), line.end(), [this](const auto& episode) { return episode.get() == this; });
    // The first episode of a line, or one found in no line, gets an empty link, which IsVisible
    // treats as having nothing to wait for.
    prevQuestEpisode = self != line.end() && self != line.begin() ? *(self - 1) : nullptr;
    unlockItemId = 0;
    // The first non-zero item in group and quest order becomes the item for the whole episode;
    // later ones are ignored.
    for (const auto& group : children)
        for (const auto& quest : group->children)
            if (const int32_t itemId = quest->GetUnlockItemId(); itemId != 0 && unlockItemId == 0) unlockItemId = itemId;
}
