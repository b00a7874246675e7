// The page count of paged lists.

#include "events/present/PagedList.h"

#include <gtest/gtest.h>

namespace {

struct PageCountCase {
    int64_t items;
    int32_t pageSize;
    int32_t pages;
};

struct PagedListPageCountTest : testing::TestWithParam<PageCountCase> {};

TEST_P(PagedListPageCountTest, CountsAFullLastPageOnceAndNoItemsAsOnePage) {
    EXPECT_EQ(PagedListPageCount(GetParam().items, GetParam().pageSize), GetParam().pages);
}

// Twenty items at size 20 still fill one page and the 21st opens a second. Zero or negative items
// and a page size of 0 must all give one page, so callers get neither an empty count nor a
// division by zero.
INSTANTIATE_TEST_SUITE_P(Counts, PagedListPageCountTest,
                         testing::Values(PageCountCase{0, 20, 1}, PageCountCase{1, 20, 1}, PageCountCase{20, 20, 1},
                                         PageCountCase{21, 20, 2}, PageCountCase{40, 20, 2}, PageCountCase{41, 20, 3},
                                         PageCountCase{-5, 20, 1}, PageCountCase{7, 0, 1}, PageCountCase{6, 3, 2}));

}  // namespace
