/*
 * Checks that FaultTable reads a fault from JSON text, keeps one per request path, and stays as it
 * was when a text is refused.
 */
#include "devserver/core/FaultTable.h"

#include <gtest/gtest.h>

namespace {

using devserver::FaultTable;

TEST(FaultTable, ReadsEveryKindOfFaultForItsPath) {
    FaultTable faults;
    ASSERT_TRUE(faults.Set(R"({"path":"/user/data","result":700,"delayMs":250,"status":503,"truncate":true,
                               "badSignature":true,"drop":true,"applyThenDrop":true,"outdatedMaster":true})"));
    const auto fault = faults.Find("user/data");
    ASSERT_TRUE(fault) << "the leading slash is not part of the path";
    EXPECT_EQ(fault->resultCode, 700);
    EXPECT_EQ(fault->delay.count(), 250);
    EXPECT_EQ(fault->httpStatus, 503);
    EXPECT_TRUE(fault->truncateBody && fault->badSignature && fault->dropConnection && fault->applyThenDrop &&
                fault->outdatedMaster);
    EXPECT_FALSE(faults.Find("user/login"));
}

TEST(FaultTable, ALaterFaultReplacesTheEarlierOneAndClearRemovesAll) {
    FaultTable faults;
    ASSERT_TRUE(faults.Set(R"({"path":"quest/resume","result":700})"));
    ASSERT_TRUE(faults.Set(R"({"path":"quest/resume","drop":true})"));
    // The second text has no result, so 700 must be gone: Set replaces the whole fault and does
    // not merge the fields.
    EXPECT_FALSE(faults.Find("quest/resume")->resultCode);
    EXPECT_TRUE(faults.Find("quest/resume")->dropConnection);
    faults.Clear();
    EXPECT_FALSE(faults.Find("quest/resume"));
}

TEST(FaultTable, RefusesWhatItCannotInjectAndKeepsTheTable) {
    FaultTable faults;
    ASSERT_TRUE(faults.Set(R"({"path":"user/data","result":1})"));
    // Apart from the texts without an object or a path, each has one bad field. The number 1 does
    // not pass for true, and an unknown key is refused rather than ignored.
    for (const char* text : {"", "[]", R"({"result":700})", R"({"path":"user/data","status":404})",
                             R"({"path":"user/data","delayMs":-1})", R"({"path":"user/data","drop":"yes"})",
                             R"({"path":"user/data","applyThenDrop":1})",
                             R"({"path":"user/data","explode":true})"})
        EXPECT_FALSE(faults.Set(text)) << text;
    // The refused texts name this same path, so one that was applied in part would show here.
    EXPECT_EQ(faults.Find("user/data")->resultCode, 1);
}

}  // namespace
