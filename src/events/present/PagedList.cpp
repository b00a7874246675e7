/*
 * Counts pages by rounding up, with at least one: at 20 a page, 40 items give 2 pages and 41 give
 * 3.
 */
#include "events/present/PagedList.h"

#include <algorithm>
#include <limits>

int32_t PagedListPageCount(int64_t itemCount, int32_t pageSize) {
    if (pageSize < 1) return 1;
    const int64_t count = std::max<int64_t>(itemCount, 0);
    const int64_t pages = count / pageSize + (count != 0 && count % pageSize == 0 ? 0 : 1);
    return static_cast<int32_t>(std::min<int64_t>(pages, std::numeric_limits<int32_t>::max()));
}
