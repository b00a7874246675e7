// The content list the server makes of its content files: which files get a row, and the row's cells.
#include "devserver/core/ContentList.h"

#include "devserver/core/ContentCatalogue.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using devserver::ContentFile;
using devserver::ContentList;

// The columns fix the order of the cells in the rows expected below. The file's area folder
// decides `type`, while `os` is 2 and `version` is 0 in each of those rows.
constexpr const char* ListHeader = "id,os,type,name,hash,size,version,uri\n";
constexpr const char* ListUri = "127.0.0.1:8080/download";

// `row` holds just the type and name cells, such as `16,battle.acb.bytes`; the test adds the cells
// that are the same for all cases.
struct ListedCase {
    const char* what;
    const char* path;
    const char* row;  ///< the row after the id, empty: none
};
// gtest finds this by its name and uses it to print the case by its description when a test fails.
void PrintTo(const ListedCase& listed, std::ostream* out) { *out << listed.what; }

class ContentListRows : public testing::TestWithParam<ListedCase> {};

TEST_P(ContentListRows, FollowTheAreaFolderOfTheFile) {
    const ContentFile file{GetParam().path, std::string(64, 'a'), 42};
    const std::string row = GetParam().row;
    // A file without a row leaves the header alone, so the expected text ends there when `row` is
    // empty.
    EXPECT_EQ(ContentList::Csv({file}, ListUri),
              std::string(ListHeader) + (row.empty() ? "" : "1,2," + row + "," + std::string(64, 'a') +
                                                                  ",42,0," + ListUri + "\n"));
}

// The folder has to match an area's name exactly, in case as well, and the file has to lie
// directly in it; `16` is refused although it is the type number of `Se`. The listed name gains
// `.bytes`. A comma in a name would split the cell in two, so such a file is left out.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentListRows,
    testing::Values(ListedCase{"a bundle of an area", "UiScene/Pack_Title.assetbundle", "19,Pack_Title.assetbundle.bytes"},
                    ListedCase{"a cue sheet", "Se/battle.acb", "16,battle.acb.bytes"},
                    ListedCase{"a voice sheet", "VoiceMenuCharacter/c10001.acb", "24,c10001.acb.bytes"},
                    ListedCase{"a folder that is no area", "Prefabs/Pack_Sample.assetbundle", ""},
                    ListedCase{"an area's number", "16/battle.acb", ""},
                    ListedCase{"an area in another case", "se/battle.acb", ""},
                    ListedCase{"a file below an area's subfolder", "Se/more/battle.acb", ""},
                    ListedCase{"a file beside the areas", "quillhaven.acf", ""},
                    ListedCase{"a name the table cannot hold", "Se/a,b.acb", ""}),
    testing_support::NameFromWhat{});

// Ids count the rows written, not the files given: the skipped second file uses up no number, so
// `c.acb` gets 2 and not 3.
TEST(ContentList, NumbersTheListedRowsInTheFilesOrder) {
    const std::vector<ContentFile> files = {{"Se/a.acb", std::string(64, 'a'), 1},
                                            {"Prefabs/b.assetbundle", std::string(64, 'b'), 2},
                                            {"Se/c.acb", std::string(64, 'c'), 3}};
    EXPECT_EQ(ContentList::Csv(files, ListUri),
              std::string(ListHeader) + "1,2,16,a.acb.bytes," + std::string(64, 'a') + ",1,0," + ListUri + "\n" +
                  "2,2,16,c.acb.bytes," + std::string(64, 'c') + ",3,0," + ListUri + "\n");
    EXPECT_EQ(ContentList::Csv({}, ListUri), ListHeader) << "a header without rows";
}

}  // namespace
