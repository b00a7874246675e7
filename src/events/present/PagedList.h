#pragma once
// The page count of the client's paged lists.

#include <cstdint>

/// Items ÷ page size, plus one unless the items are a non-zero multiple of the page size: 0 items give
/// one page. A count below 0 counts as 0; a page size below 1 gives one page.
int32_t PagedListPageCount(int64_t itemCount, int32_t pageSize);
