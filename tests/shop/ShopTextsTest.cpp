// The shop's text helpers: placeholders replaced and figures grouped.
#include "shop/ShopTexts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct ReplaceCase {
    std::string text;
    std::string placeholder;
    std::string value;
    std::string replaced;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReplaceCase. It makes a failing row print its text and placeholder.
void PrintTo(const ReplaceCase& row, std::ostream* out) { *out << '"' << row.text << "\" / " << row.placeholder; }

class ShopTextsReplaceAll : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ShopTextsReplaceAll, ReplacesEveryPlaceholderLeftToRightWithoutRescanningTheValue) {
    EXPECT_EQ(ShopTexts::ReplaceAll(GetParam().text, GetParam().placeholder, GetParam().value), GetParam().replaced);
}

// The row "aa" with "a" replaced by "aa" gives four letters: each original letter is replaced
// once, while a search that restarted inside the inserted value would never end. An empty
// placeholder matches nothing and leaves "keep" as it is.
INSTANTIATE_TEST_SUITE_P(Cases, ShopTextsReplaceAll,
                         ::testing::Values(ReplaceCase{"pickup<br>now", "<br>", "\n", "pickup\nnow"},
                                           ReplaceCase{"<br>a<br><br>", "<br>", "\n", "\na\n\n"},
                                           ReplaceCase{"no break", "<br>", "\n", "no break"},
                                           ReplaceCase{"", "<br>", "\n", ""},
                                           ReplaceCase{"keep", "", "x", "keep"},
                                           ReplaceCase{"aa", "a", "aa", "aaaa"},
                                           ReplaceCase{"{0} of {0}", "{0}", "", " of "}));

}  // namespace
