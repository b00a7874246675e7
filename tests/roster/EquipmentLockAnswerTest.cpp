/*
 * Applies lock answers directly to a small possession, with no server, and checks which held
 * pieces they replace. Each row starts from the same three pieces, hands its wire rows to
 * EquipmentLockAnswer::Apply and compares the list, written as ids with lock flags, in order. The
 * log is checked as well, because a row that cannot be matched has to leave a line there while the
 * possession stays as it was.
 */
#include "roster/detail/EquipmentLockAnswer.h"

#include "DetailPopupFixture.h"
#include "net/ResponseData.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using roster_testing::OwnPiece;

// Wire fields are strings, numbers included, which lets a row carry an id such as "x". The level
// is the one the held pieces have.
net::wire::UserEquipment Row(const char* id, const char* equipmentId, const char* locked) {
    net::wire::UserEquipment row;
    row.id = id;
    row.equipment_id = equipmentId;
    row.level = "3";
    row.locked = locked;
    return row;
}

/// The possession as ids with their lock flags, in list order.
std::vector<std::string> HeldEquipmentLocks() {
    // A locked piece 3 becomes "3L" and an unlocked one "3", so one comparison covers members,
    // order and flags.
    std::vector<std::string> pieces;
    for (const auto& piece : SaveData::EquipmentList())
        pieces.push_back(std::to_string(piece->id) + (piece->locked ? "L" : ""));
    return pieces;
}

struct LockAnswerCase {
    const char* name;
    std::vector<net::wire::UserEquipment> rows;
    std::vector<std::string> possession;
    bool logged;
};

void PrintTo(const LockAnswerCase& c, std::ostream* out) { *out << c.name; }

class EquipmentLockAnswerApply : public roster_testing::DetailPopupTest, public testing::WithParamInterface<LockAnswerCase> {};

// The list starts as 1, 2, 3L. A locked row for piece 1 takes the old record out and appends the
// new one, which gives 2, 3L, 1L.
TEST_P(EquipmentLockAnswerApply, ReplacesTheHeldPiecesItNamesAndLeavesOutTheRest) {
    OwnPiece(1, roster_testing::Sword, 3);
    OwnPiece(2, roster_testing::Cloak, 3);
    OwnPiece(3, roster_testing::Sword, 3, 0, true);
    net::wire::ResponseData answer;
    answer.UserEquipmentList = GetParam().rows;
    EquipmentLockAnswer::Apply(answer);
    EXPECT_EQ(HeldEquipmentLocks(), GetParam().possession);
    // Compares two booleans, so an unexpected log line fails the row just as a missing one does.
    EXPECT_EQ(Logged().find("equipment lock:") != std::string::npos, GetParam().logged) << Logged();
}

// Pieces 1 and 2 are unlocked, 3 locked; a replaced piece moves to the end of the list.
INSTANTIATE_TEST_SUITE_P(
    Table, EquipmentLockAnswerApply,
    testing::Values(LockAnswerCase{"ALockedRow", {Row("1", "30001", "1")}, {"2", "3L", "1L"}, false},
                    LockAnswerCase{"AnUnlockedRow", {Row("3", "30001", "0")}, {"1", "2", "3"}, false},
                    LockAnswerCase{"TwoRowsInTheirOrder", {Row("2", "30003", "1"), Row("1", "30001", "1")},
                                   {"3L", "2L", "1L"}, false},
                    LockAnswerCase{"TheSameRowTwiceStaysOnePiece", {Row("1", "30001", "1"), Row("1", "30001", "0")},
                                   {"2", "3L", "1"}, false},
                    LockAnswerCase{"APieceTheUserLacksIsLeftOut", {Row("7", "30001", "1")}, {"1", "2", "3L"}, true},
                    LockAnswerCase{"AnEquipmentTheTableLacksIsLeftOut", {Row("1", "39999", "1")}, {"1", "2", "3L"}, true},
                    LockAnswerCase{"AnIdThatIsNoNumberIsLeftOut", {Row("x", "30001", "1")}, {"1", "2", "3L"}, true},
                    LockAnswerCase{"NoRowsChangeNothing", {}, {"1", "2", "3L"}, false}),
    [](const testing::TestParamInfo<LockAnswerCase>& info) { return std::string(info.param.name); });

}  // namespace
