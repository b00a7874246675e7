// The possession screen's holder: the sale picks and their look-up in the held equipment.

#include "state/session/TemporaryPossessionData.h"

#include "state/SaveData.h"
#include "state/SaveEquipment.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// All pieces share one master id, so only the user id tells them apart. No master row is added, as
// the look-up of the picks works without one.
void HoldPieceForSale(int32_t id) {
    auto piece = std::make_shared<SaveEquipment>();
    piece->id = id;
    piece->equipment_id = 30001;
    SaveData::EquipmentList().push_back(piece);
}

// Reduces the pieces to their ids in the same order, so that one comparison checks both the choice
// and the order.
std::vector<int32_t> PickedPieceIds(const std::vector<std::shared_ptr<SaveEquipment>>& pieces) {
    std::vector<int32_t> ids;
    for (const auto& piece : pieces) ids.push_back(piece->id);
    return ids;
}

// Picks and held equipment live in two static holders, and a pick means something only together
// with the held list. Both are therefore reset around each test.
class TemporaryPossessionDataTest : public testing::Test {
protected:
    void SetUp() override {
        SaveData::Reset();
        TemporaryPossessionData::Reset();
    }
    void TearDown() override {
        TemporaryPossessionData::Reset();
        SaveData::Reset();
    }
};

TEST_F(TemporaryPossessionDataTest, StartsWithNoPicks) {
    EXPECT_TRUE(TemporaryPossessionData::SelectedEquipmentIdList().empty());
    EXPECT_TRUE(TemporaryPossessionData::GetSelectedEquipmentList().empty());
}

TEST_F(TemporaryPossessionDataTest, ThePickedPiecesComeInPickOrderAndAnIdOfNoHeldPieceIsSkipped) {
    for (const int32_t id : {1, 2, 3}) HoldPieceForSale(id);
    TemporaryPossessionData::SelectedEquipmentIdList() = {3, 99, 1};
    // Held order would give 1, 3, so the result 3, 1 proves pick order. The extra parentheses keep
    // the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(PickedPieceIds(TemporaryPossessionData::GetSelectedEquipmentList()), (std::vector<int32_t>{3, 1}));
    // Index 2 is piece 3. Its id stays among the picks, and the second call skips it because the
    // held list is searched anew.
    SaveData::EquipmentList().erase(SaveData::EquipmentList().begin() + 2);
    EXPECT_EQ(PickedPieceIds(TemporaryPossessionData::GetSelectedEquipmentList()), (std::vector<int32_t>{1}))
        << "a sold piece is no longer found";
}

TEST_F(TemporaryPossessionDataTest, ResetKeepsThePickListObjectAndEmptiesIt) {
    std::vector<int32_t>* picks = &TemporaryPossessionData::SelectedEquipmentIdList();
    picks->push_back(4);
    TemporaryPossessionData::DeeplinkCategory() = PossessionCategory::SellEquipment;
    TemporaryPossessionData::Reset();
    // The address must survive the reset, so a reference taken earlier still sees the current
    // picks.
    EXPECT_EQ(&TemporaryPossessionData::SelectedEquipmentIdList(), picks);
    EXPECT_TRUE(picks->empty());
    EXPECT_EQ(TemporaryPossessionData::DeeplinkCategory(), PossessionCategory::Item);
}

}  // namespace
