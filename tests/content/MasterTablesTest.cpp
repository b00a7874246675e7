// The tables of a full load, extracted ahead: taken in the load's order, each once, with the reader's
// own failures.

#include "content/MasterTables.h"

#include "MasterArchiveInstaller.h"
#include "MasterSetFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Tests MasterTables, which is given the table names and a number of threads up front and hands
// each table out once through Take. The measure is a direct TableCsvReader::Load: good, missing
// and broken tables must give the same content or the same error, whatever the number of threads.
// Asking for an unlisted table, or for one a second time, throws instead of returning a failed
// result.
struct MasterTablesTest : MasterSetFixture {
    // Uses the reader up, as Step runs on to the last row, so it can be called once per reader.
    static std::vector<std::string> FirstCells(TableCsvReader& reader) {
        std::vector<std::string> cells;
        while (reader.Step()) cells.push_back(reader.GetString(reader.ColumnNames().front()));
        return cells;
    }
};

struct ThreadsCase {
    const char* name;
    std::size_t threads;
};

class MasterTablesThreads : public MasterTablesTest, public testing::WithParamInterface<ThreadsCase> {};

TEST_P(MasterTablesThreads, HandsEachTableOverAsItsReaderWouldReadIt) {
    Install("rank.csv", "id,total_exp\n1,50\n2,170\n");
    Install("chara.csv", "id,name\n7,a\n8,b\n9,c\n");
    // The broken table has both a cache file and a metadata row under the same hash, so it fails
    // on the file's content and not for want of an entry, as missing.csv does.
    WriteCacheFile(HashOf('b'), "not an archive");
    ASSERT_TRUE(SaveMasterMetadata::WriteMetadata(MasterMetadata(9, "broken", HashOf('b'), 14, 1, "127.0.0.1/m")));
    // Each failing table follows a good one, and chara.csv comes after the missing one, so a
    // failure must not spoil its neighbours.
    MasterTables tables({"rank.csv", "missing.csv", "chara.csv", "broken.csv"}, GetParam().threads);

    auto rank = tables.Take("rank.csv");
    ASSERT_TRUE(rank.Ok()) << rank.Error();
    EXPECT_EQ(FirstCells(*rank), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(rank->FileHash(), TableCsvReader::Load("rank.csv")->FileHash());
    const auto missing = tables.Take("missing.csv");
    ASSERT_FALSE(missing.Ok());
    EXPECT_EQ(missing.Error(), TableCsvReader::Load("missing.csv").Error());
    auto chara = tables.Take("chara.csv");
    ASSERT_TRUE(chara.Ok()) << chara.Error();
    EXPECT_EQ(FirstCells(*chara), (std::vector<std::string>{"7", "8", "9"}));
    const auto broken = tables.Take("broken.csv");
    ASSERT_FALSE(broken.Ok());
    EXPECT_EQ(broken.Error(), TableCsvReader::Load("broken.csv").Error());
}

// With four tables, one thread has to do them in turn, three are too few for one each, and eight
// are more than there is work for.
INSTANTIATE_TEST_SUITE_P(Threads, MasterTablesThreads,
                         testing::Values(ThreadsCase{"One", 1}, ThreadsCase{"Three", 3}, ThreadsCase{"Eight", 8}),
                         [](const testing::TestParamInfo<ThreadsCase>& info) { return std::string(info.param.name); });

TEST_F(MasterTablesTest, RefusesATableOutsideItsListAndASecondTake) {
    Install("rank.csv", "id,total_exp\n1,50\n");
    MasterTables tables({"rank.csv"}, 2);
    EXPECT_THROW((void)tables.Take("chara.csv"), std::logic_error);
    // The refused request before this one uses nothing up; the listed table can still be taken.
    EXPECT_TRUE(tables.Take("rank.csv").Ok());
    EXPECT_THROW((void)tables.Take("rank.csv"), std::logic_error);
}

TEST_F(MasterTablesTest, GoesWithTablesNeitherTakenNorFinished) {
    InstallSampleSet();
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(CONTENT_SAMPLE_MASTER))
        if (file.path().extension() == ".csv") names.push_back(file.path().filename().string());
    // More than 20 tables for 4 threads make it likely that work is still open when the test ends,
    // and front() below needs a non-empty list.
    ASSERT_GT(names.size(), 20u);
    MasterTables tables(names, 4);
    // The real check comes after this line: the object is destroyed with all tables but one
    // untaken, and that must neither hang nor crash.
    EXPECT_TRUE(tables.Take(names.front()).Ok());
}

}  // namespace
