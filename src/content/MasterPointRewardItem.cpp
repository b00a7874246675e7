/*
 * Builds one item of a reward group from a table row and looks up the point reward that pays it.
 * That lookup is the reverse of MasterPointReward::GetRewards and uses the same reward_group_id.
 */
#include "content/MasterPointRewardItem.h"

#include "content/MasterData.h"
#include "content/MasterPointReward.h"
#include "content/MasterRowSearch.h"
#include "content/TableCsvReader.h"

MasterPointRewardItem::MasterPointRewardItem(int32_t id, int32_t reward_group_id, net::wire::PresentType reward_type,
                                             int32_t reward_id, int32_t number)
    : id_(id), reward_group_id_(reward_group_id), reward_type_(reward_type), reward_id_(reward_id), number_(number) {}

std::shared_ptr<const MasterPointRewardItem> MasterPointRewardItem::FromRow(const TableCsvReader& reader) {
    return std::make_shared<const MasterPointRewardItem>(
        MasterPointRewardItem{reader.GetInt("id"), reader.GetInt("reward_group_id"),
                              static_cast<net::wire::PresentType>(reader.GetInt("reward_type")),
                              reader.GetInt("reward_id"), reader.GetInt("number")});
}

const MasterPointReward& MasterPointRewardItem::MasterPointReward() const {
    // The leading :: is needed because inside this class the plain name MasterPointReward means
    // the method, not the row type. The key compared is the group, not the row's id.
    return MasterRowSearch::Single(MasterData::pointReward(), [this](const ::MasterPointReward& row) {
        return row.reward_group_id() == reward_group_id_;
    });
}
