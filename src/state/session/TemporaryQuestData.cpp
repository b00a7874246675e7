/*
 * Tracks which episode and quest group the session is in, and answers questions about story
 * progress from the master tables and the saved episodes. QuestGroupUpdate moves to the selected
 * group and remembers the one before, and BattleFaildUpdate goes back to it. SetStage loads the
 * reward rows that the battle's drops look up. The lookups scan their tables at each call and
 * cache nothing.
 */
#include "state/session/TemporaryQuestData.h"

#include "content/MasterData.h"
#include "content/MasterQuestEpisode.h"
#include "content/MasterQuestReward.h"
#include "content/MasterQuestSubEpisode.h"
#include "engine/Log.h"
#include "state/SaveData.h"
#include "state/progress/SaveQuestEpisode.h"
#include "state/session/TemporaryBattleData.h"
#include "state/session/TemporaryData.h"

#include <algorithm>
#include <tuple>

namespace {

using EpisodeNode = std::shared_ptr<SaveQuestEpisode>;

// Tuples compare from left to right: section 1 chapter 9 comes before section 2 chapter 1, and the
// id decides within a chapter.
auto StoryPlace(const SaveQuestEpisode& episode) {
    return std::tuple(episode.master->section_no(), episode.master->chapter_no(), episode.master->id());
}

// Cleared episodes can be among the results, so callers that want open ones must filter them.
std::vector<EpisodeNode> ChallengeableEpisodes(QuestType type) {
    std::vector<EpisodeNode> found;
    for (const auto& [id, episode] : SaveData::QuestEpisodeList())
        if (episode->master->QuestType() == type && episode->IsChallengeable()) found.push_back(episode);
    return found;
}

// The pointer form of dynamic_cast gives nullptr for an episode of another class, which becomes 0
// here instead of an exception.
int32_t CharaIdOf(const MasterQuestEpisode& episode) {
    const auto* chara = dynamic_cast<const MasterQuestSubEpisode*>(&episode);
    return chara ? chara->chara_id() : 0;
}

}  // namespace

// Leaves the selected group and the stage rewards as they are.
void TemporaryQuestData::Clear() {
    episode_id = 0;
    quest_group_id = 0;
    prev_quest_group_id = 0;
}

std::shared_ptr<const MasterQuestEpisode> TemporaryQuestData::episode() const {
    for (const auto& row : MasterData::questEpisode())
        if (row->id() == episode_id) return row;
    return nullptr;
}

void TemporaryQuestData::QuestGroupUpdate() {
    // The old group must be saved before it is overwritten. With group 5 current and 7 selected,
    // this leaves 5 as previous and 7 as current, and BattleFaildUpdate returns to 5.
    prev_quest_group_id = quest_group_id;
    quest_group_id = selected_group_id;
    TemporaryData::BattleData().m_AfterProcess.UpdateParamsByEpisodeMap(prev_quest_group_id, quest_group_id);
}

void TemporaryQuestData::BattleFaildUpdate() { quest_group_id = prev_quest_group_id; }

void TemporaryQuestData::SetStage(int32_t questId) {
    std::vector<std::shared_ptr<const MasterQuestReward>> rewards;
    for (const auto& row : MasterData::questReward())
        if (row->quest_id() == questId) rewards.push_back(row);
    // The list is replaced whole, and a quest without rewards leaves it empty. Drops read it at
    // every call, so existing drops resolve against the new stage from here on.
    StageReward = std::move(rewards);
}

int32_t TemporaryQuestData::GetLatestMainEisodeId() const {
    const auto mains = ChallengeableEpisodes(QuestType::Main);
    const auto latest = std::max_element(mains.begin(), mains.end(), [](const EpisodeNode& a, const EpisodeNode& b) {
        return StoryPlace(*a) < StoryPlace(*b);
    });
    // The map symbols, the header and the route icons take 0 as no frontier.
    if (latest == mains.end()) return 0;
    // An uncleared main episode is the frontier itself; character episodes count only once the
    // furthest main one is cleared.
    if (!(*latest)->IsCleared()) return (*latest)->master->id();

    auto charas = ChallengeableEpisodes(QuestType::Chara);
    std::erase_if(charas, [](const EpisodeNode& episode) { return episode->IsCleared(); });
    if (charas.empty()) return (*latest)->master->id();
    // The lowest priority number wins, and the story place only breaks ties: priority 1 in a late
    // chapter goes before priority 2 in an early one. With no open character episode, the cleared
    // main one was already returned above.
    const auto first = std::min_element(charas.begin(), charas.end(), [](const EpisodeNode& a, const EpisodeNode& b) {
        return std::tuple_cat(std::tuple(a->GetCharaPriority()), StoryPlace(*a)) <
               std::tuple_cat(std::tuple(b->GetCharaPriority()), StoryPlace(*b));
    });
    return (*first)->master->id();
}

// Gives the 1-based place of the episode among its chapter's rows, in table order: with ids 11, 12
// and 13 in the chapter, 12 gives 2. Types other than Main and Chara have no number and give -1.
int32_t TemporaryQuestData::GetEpisodeNoInChapter(const MasterQuestEpisode& episode) {
    const QuestType type = episode.QuestType();
    if (type == QuestType::Unknown) {
        engine::Log(engine::LogLevel::Error, "ERROR TYPE");
        return -1;
    }
    if (type != QuestType::Main && type != QuestType::Chara) return -1;
    // Main episodes are grouped by chapter and section, character episodes by chapter and
    // character, so each character's count starts at 1.
    const auto sameChapter = [&](const MasterQuestEpisode& row) {
        if (row.chapter_no() != episode.chapter_no()) return false;
        if (type == QuestType::Main) return row.section_no() == episode.section_no();
        return row.QuestType() == QuestType::Chara && CharaIdOf(row) == CharaIdOf(episode);
    };
    int32_t number = 0;
    for (const auto& row : MasterData::questEpisode()) {
        if (!sameChapter(*row)) continue;
        ++number;
        if (row->id() == episode.id()) return number;
    }
    return 0;  // not in the table
}
