// The speaker table: rows by name, lookups by file in file order, ignored fields, CR LF line ends,
// duplicate names, disposal and the sample table read at a scene start.
#include "scenario/actions/CharaNameTableControl.h"

#include "AvgFixture.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameTableLookup {
    const char* what;
    const char* data;
    const char* file;
    const char* field;
    const char* value;
};

class CharaNameTableLookups : public testing::TestWithParam<NameTableLookup> {};

TEST_P(CharaNameTableLookups, GiveTheFirstMatchingRowsField) {
    CharaNameTableControl table;
    table.Analyze(GetParam().data);
    EXPECT_TRUE(table.IsTabelData(GetParam().file));
    EXPECT_EQ(table.GetTableData(GetParam().file, GetParam().field), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CharaNameTableLookups,
    testing::Values(NameTableLookup{"X", "name=A,file=c00001,x=12,Y=-8", "c00001", "x", "12"},
                    NameTableLookup{"CapitalY", "name=A,file=c00001,x=12,Y=-8", "c00001", "Y", "-8"},
                    NameTableLookup{"LowerCaseYIsAnotherKey", "name=A,file=c00001,x=12,Y=-8", "c00001", "y", ""},
                    NameTableLookup{"TwoEqualsSignsAreIgnored", "name=A,file=c1,scale=2=3,x=5", "c1", "scale", ""},
                    NameTableLookup{"TheRestOfThatLineCounts", "name=A,file=c1,scale=2=3,x=5", "c1", "x", "5"},
                    NameTableLookup{"AFieldWithoutEqualsIsIgnored", "name=A,file=c1,junk,x=5", "c1", "x", "5"},
                    NameTableLookup{"TheFirstRowOfAFileCounts", "name=A,file=c1,x=1\nname=B,file=c1,x=2", "c1", "x", "1"},
                    NameTableLookup{"BlanksStayPartOfValues", "name=A,file=c1,type= npc", "c1", "type", " npc"},
                    NameTableLookup{"CrLfLineEnds", "name=A,file=c1,x=1\r\nname=B,file=c2,mpos=4\r\n", "c2", "mpos", "4"},
                    NameTableLookup{"OnlyOneCrIsDropped", "name=A,file=c1,x=1\r\r\n", "c1", "x", "1\r"},
                    NameTableLookup{"AFileWrittenLastOnACrLfLine", "name=A,x=3,file=c9\r\n", "c9", "x", "3"},
                    NameTableLookup{"ADuplicateNameKeepsTheFirstRow", "name=A,file=c1,x=1\nname=A,file=c1,x=2\nname=B,file=c2",
                                    "c1", "x", "1"},
                    NameTableLookup{"AByteOrderMarkLeavesTheFirstRowWhole", "\xEF\xBB\xBFname=A,file=c1,x=4\nname=B,file=c2",
                                    "c1", "x", "4"},
                    NameTableLookup{"ARowAfterADuplicateCounts", "name=A,file=c1\nname=A,file=c3\nname=B,file=c2,x=7", "c2",
                                    "x", "7"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(CharaNameTableControlTest, RowsNeedANameAndLookupsNeedTheirFile) {
    CharaNameTableControl table;
    table.Analyze("file=c1,x=1\n\nname=A,x=2\nname=B,file=c2");
    EXPECT_FALSE(table.IsTabelData("c1")) << "a line without name is no row";
    EXPECT_FALSE(table.IsTabelData("A")) << "lookups go by file, not by name";
    EXPECT_FALSE(table.IsTabelData("c2 "));
    EXPECT_TRUE(table.IsTabelData("c2"));
    EXPECT_EQ(table.GetTableData("c9", "x"), "");
}

TEST(CharaNameTableControlTest, ADuplicateNameIsLoggedAndLeftOut) {
    std::string logged;
    engine::SetLogSink([&](engine::LogLevel, std::string_view line) { (logged += line) += '\n'; });
    CharaNameTableControl table;
    table.Analyze("name=A,file=c1\nname=A,file=c3");
    engine::SetLogSink({});
    EXPECT_NE(logged.find("\"A\" is given twice"), std::string::npos);
    EXPECT_TRUE(table.IsTabelData("c1"));
    EXPECT_FALSE(table.IsTabelData("c3"));
}

TEST(CharaNameTableControlTest, ADisposedTableAnswersNothing) {
    CharaNameTableControl table;
    table.Analyze("name=A,file=c1,x=1");
    table.Dispose();
    EXPECT_TRUE(table.Disposed());
    EXPECT_FALSE(table.IsTabelData("c1"));
    EXPECT_EQ(table.GetTableData("c1", "x"), "");
}

class CharaNameTableSceneTest : public scenario_testing::AvgSceneTest {};

TEST_F(CharaNameTableSceneTest, TheSceneStartReadsTheSampleTable) {
    Show(std::nullopt);
    test.Step();
    ASSERT_TRUE(Hub().NameTableControl);
    EXPECT_TRUE(Hub().NameTableControl->IsTabelData("c10001"));
    EXPECT_TRUE(Hub().NameTableControl->IsTabelData("npc01"));
}

}  // namespace
