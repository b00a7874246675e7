/*
 * Carries four integer cells of a row into a read-only shared object.
 */
#include "content/MasterQuestRecommended.h"

#include "content/TableCsvReader.h"

MasterQuestRecommended::MasterQuestRecommended(int32_t id, int32_t quest_id, int32_t recommended_level,
                                               int32_t recommended_attr)
    : id_(id), quest_id_(quest_id), recommended_level_(recommended_level), recommended_attr_(recommended_attr) {}

std::shared_ptr<const MasterQuestRecommended> MasterQuestRecommended::FromRow(const TableCsvReader& reader) {
    // The arguments are all of one type, so two swapped cells would still compile; keep them in
    // the constructor's parameter order.
    return std::make_shared<const MasterQuestRecommended>(
        MasterQuestRecommended{reader.GetInt("id"), reader.GetInt("quest_id"), reader.GetInt("recommended_level"),
                               reader.GetInt("recommended_attr")});
}
