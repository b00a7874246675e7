// Backup texts the battle record's reader refuses, and numbers it takes in range.

#include "state/session/BattleRecordJson.h"

#include "state/session/TemporaryBattleData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Runs JSON texts through BattleRecordJson::Read and checks both outcomes: a refused text gives an
// error naming the dotted path of the field and its fault, an accepted one gives a record with its
// numbers converted to the field types. A refusal case holds only the tail of the error, because
// the test body adds the common prefix.
struct RefusedBackupCase {
    const char* text;
    const char* error;
};

class BattleRecordJsonRefusal : public testing::TestWithParam<RefusedBackupCase> {};

TEST_P(BattleRecordJsonRefusal, NamesTheField) {
    const auto read = BattleRecordJson::Read(GetParam().text);
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Error(), std::string("battle record: cannot read ") + GetParam().error);
}

// A path carries no list index, so the null in second place of DropItemList reads like one in
// first place. -2147483649.0 is one below the smallest int32_t, and -1e39 is beyond float.
INSTANTIATE_TEST_SUITE_P(
    Texts, BattleRecordJsonRefusal,
    testing::Values(RefusedBackupCase{R"({"characterList":[null]})", "characterList.(null entry)"},
                    RefusedBackupCase{R"({"DropItemList":[{"id":1},null]})", "DropItemList.(null entry)"},
                    RefusedBackupCase{R"({"PcMaxDamage":3e10})", "PcMaxDamage.(out of range)"},
                    RefusedBackupCase{R"({"m_QuestId":-2147483649.0})", "m_QuestId.(out of range)"},
                    RefusedBackupCase{R"({"prism":1e300})", "prism.(out of range)"},
                    RefusedBackupCase{R"({"formationBuffInfoList":[{"buff":{"m_Rate":-1e39}}]})",
                                      "formationBuffInfoList.buff.m_Rate.(out of range)"}));

TEST(BattleRecordJson, TruncatesFractionsOfWholeNumbersAndKeepsNullPartsOfRecords) {
    // The range applies after truncation toward zero: -2147483648.5 becomes -2147483648, which
    // still fits.
    const auto read =
        BattleRecordJson::Read(R"({"m_QuestId":2.9,"PcMaxDamage":-2147483648.5,"prism":3.4e38,"m_FriendParty":null})");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read->m_QuestId, 2);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain literal
    // would take a wider type.
    EXPECT_EQ(read->PcMaxDamage, -2147483647 - 1);
    EXPECT_FLOAT_EQ(read->prism, 3.4e38f);
    EXPECT_FALSE(read->m_FriendParty.has_value());
}

}  // namespace
