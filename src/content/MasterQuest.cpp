/*
 * Builds a quest from a table row, derives its type from its id and finds its group in the quest
 * group table. Type and group are worked out at each call instead of being stored.
 */
#include "content/MasterQuest.h"

#include "content/MasterData.h"
#include "content/MasterQuestGroup.h"
#include "content/MasterRowSearch.h"
#include "content/TableCsvReader.h"
#include "ui/extensions/IntExtentions.h"

MasterQuest::MasterQuest(int32_t id, int32_t quest_group_id, Difficulty difficulty, int32_t ap, int32_t player_exp,
                         int32_t exp, int32_t glint, int32_t recommended_level, int32_t guest_user_group_id)
    : id_(id), quest_group_id_(quest_group_id), difficulty_(difficulty), ap_(ap), player_exp_(player_exp), exp_(exp),
      glint_(glint), recommended_level_(recommended_level), guest_user_group_id_(guest_user_group_id) {}

std::shared_ptr<const MasterQuest> MasterQuest::FromRow(const TableCsvReader& reader) {
    // Most arguments are plain integers, so position alone ties a cell to its field: swapping two
    // of them would still compile. Keep this order equal to the constructor's.
    return std::make_shared<const MasterQuest>(MasterQuest{
        reader.GetInt("id"), reader.GetInt("quest_group_id"), static_cast<Difficulty>(reader.GetInt("difficulty")),
        reader.GetInt("ap"), reader.GetInt("player_exp"), reader.GetInt("exp"), reader.GetInt("glint"),
        reader.GetInt("recommended_level"), reader.GetInt("guest_user_group_id")});
}

QuestType MasterQuest::QuestType() const { return IntExtentions::ToQuestType(id_); }

const MasterQuestGroup& MasterQuest::MasterQuestGroup() const {
    // Inside the class MasterQuestGroup names this method, so the row type needs the leading ::.
    return MasterRowSearch::Single(MasterData::questGroup(), [this](const ::MasterQuestGroup& row) {
        return row.id() == quest_group_id_;
    });
}
