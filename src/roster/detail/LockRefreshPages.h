#pragma once
// The open pages whose selections drop newly locked equipment (the sell page, the enhancement
// material grid, the exchange payment and the alchemy selection): a page joins while it lives, and
// each lock or unlock in the equipment detail popup tells every page once.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace engine {
class Runtime;
}

/// A service of the runtime (engine::Runtime::Service). Main thread only.
class LockRefreshPages {
public:
    explicit LockRefreshPages(engine::Runtime& /*runtime*/) {}

    /// Page is a component with LockRefresh(); it is told of every change until it leaves or is
    /// destroyed. Joining again changes nothing.
    template <typename Page>
    void Join(Page& page) {
        const engine::Ref<Page> joined = &page;
        Add(page, [joined] {
            if (Page* open = joined.Get()) open->LockRefresh();
        });
    }
    void Leave(const engine::Component& page);
    /// Each page that is still there, once, in the order they joined; the pages that have gone are
    /// forgotten. A page may join or leave from its LockRefresh.
    void LockRefresh();
    /// The pages that are still there.
    std::size_t Count() const;

private:
    struct Entry {
        engine::Ref<engine::Component> page;
        std::function<void()> refresh;
    };
    bool Joined(const engine::Component& page) const;
    void Add(engine::Component& page, std::function<void()> refresh);

    std::vector<Entry> pages_;
};
