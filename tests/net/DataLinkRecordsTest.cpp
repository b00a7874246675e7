// The data link answers tell an account that is absent from one that was sent empty.
#include "net/ResponseData.h"

#include "net/WireCodec.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace {

using net::wire::ResponseData;

struct OtherCase {
    const char* name;
    const char* other;  ///< the "Other" member's text; none: no member
    bool present;
    net::wire::Text searchId;  ///< of a present account
};

std::ostream& operator<<(std::ostream& out, const OtherCase& c) { return out << c.name; }

class DataLinkOthers : public testing::TestWithParam<OtherCase> {};

TEST_P(DataLinkOthers, ReadAsAbsentUnlessAnObjectCame) {
    const OtherCase& c = GetParam();
    const std::string member = c.other ? std::string(R"("Other":)") + c.other + "," : std::string();
    const std::string text = R"({"RecoveryTargetData":{)" + member + R"("MigrateInfo":{"SearchId":"7"}},)" +
                             R"("MigrateConfirmData":{)" + member + R"("Self":{"SearchId":"8"}}})";
    const auto answer = net::ReadRecord<ResponseData>(text);
    ASSERT_TRUE(answer) << answer.Error();
    EXPECT_EQ(answer->RecoveryTargetData.Other.has_value(), c.present);
    EXPECT_EQ(answer->MigrateConfirmData.Other.has_value(), c.present);
    EXPECT_EQ(answer->RecoveryTargetData.MigrateInfo.SearchId, "7");
    EXPECT_EQ(answer->MigrateConfirmData.Self.SearchId, "8");
    if (c.present) {
        EXPECT_EQ(answer->RecoveryTargetData.Other->SearchId, c.searchId);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DataLinkOthers,
                         testing::Values(OtherCase{"Missing", nullptr, false, {}}, OtherCase{"Null", "null", false, {}},
                                         OtherCase{"WrongKind", R"("someone")", false, {}},
                                         OtherCase{"Empty", "{}", true, {}},
                                         OtherCase{"Account", R"({"SearchId":"9","Rank":3})", true, "9"}),
                         [](const testing::TestParamInfo<OtherCase>& info) { return std::string(info.param.name); });

TEST(DataLinkRecords, AnAnswerWithoutTheRecordsReadsNoAccount) {
    const auto answer = net::ReadRecord<ResponseData>(R"({"RecoveryError":1002})");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->RecoveryTargetData.Other);
    EXPECT_FALSE(answer->MigrateConfirmData.Other);
    EXPECT_EQ(answer->RecoveryError, 1002);
}

TEST(DataLinkRecords, AnAbsentAccountIsWrittenAsNull) {
    const auto written = nlohmann::json::parse(net::WriteRecord(net::wire::MigrateConfirmData{}));
    EXPECT_TRUE(written["Other"].is_null());
    EXPECT_TRUE(written["Self"].is_object());
}

}  // namespace
