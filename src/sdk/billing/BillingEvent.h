#pragma once
// A list of handlers that one raise calls in subscription order. Subscribing and removing swap the
// whole list by compare-and-swap, so any thread may do either while another raises.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessera::Billing {

template <class... Args>
class BillingEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Any thread. The operation names the handler among its owner's and must outlive the entry (a
    /// literal); the owner is only compared.
    void Add(const void* owner, std::string_view operation, Handler handler) {
        Swap([&](List& list) { list.push_back({owner, operation, handler}); });
    }
    /// Any thread. Removes the first entry of the owner and operation; nothing when there is none.
    void Remove(const void* owner, std::string_view operation) {
        Swap([&](List& list) {
            const auto found = std::find_if(list.begin(), list.end(), [&](const Entry& entry) {
                return entry.owner == owner && entry.operation == operation;
            });
            if (found != list.end()) list.erase(found);
        });
    }
    /// Calls the handlers subscribed when the raise starts; nothing without handlers.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> handlers = Snapshot();
        for (const Entry& entry : *handlers) entry.handler(args...);
    }
    std::size_t Count() const { return Snapshot()->size(); }

private:
    struct Entry {
        const void* owner;
        std::string_view operation;
        Handler handler;
    };
    using List = std::vector<Entry>;

    /// The list as it is. Read by an exchange that fails, never by load: the standard library's load
    /// ends its lock with a relaxed store, which orders its read before nothing, so the next swap
    /// races with it (as ThreadSanitizer reports); a failed exchange ends the lock with a release.
    std::shared_ptr<const List> Snapshot() const {
        std::shared_ptr<const List> seen;  // empty: never the stored pointer, which always holds a list
        handlers_.compare_exchange_strong(seen, seen);
        return seen;
    }

    template <class Change>
    void Swap(const Change& change) {
        std::shared_ptr<const List> current = Snapshot();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            change(*next);
            if (handlers_.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
        }
    }

    mutable std::atomic<std::shared_ptr<const List>> handlers_{std::make_shared<const List>()};
};

}  // namespace Tessera::Billing
