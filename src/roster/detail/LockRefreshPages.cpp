#include "roster/detail/LockRefreshPages.h"

#include <algorithm>

bool LockRefreshPages::Joined(const engine::Component& page) const {
    return std::any_of(pages_.begin(), pages_.end(), [&page](const Entry& entry) { return entry.page.Get() == &page; });
}

void LockRefreshPages::Add(engine::Component& page, std::function<void()> refresh) {
    if (!Joined(page)) pages_.push_back({&page, std::move(refresh)});
}

void LockRefreshPages::Leave(const engine::Component& page) {
    std::erase_if(pages_, [&page](const Entry& entry) { return entry.page.Get() == &page; });
}

void LockRefreshPages::LockRefresh() {
    std::erase_if(pages_, [](const Entry& entry) { return !entry.page; });
    const std::vector<Entry> told = pages_;
    for (const Entry& entry : told)
        if (const engine::Component* page = entry.page.Get(); page && Joined(*page)) entry.refresh();
}

std::size_t LockRefreshPages::Count() const {
    return static_cast<std::size_t>(std::count_if(pages_.begin(), pages_.end(), [](const Entry& entry) { return entry.page; }));
}
