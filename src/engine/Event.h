#pragma once
// Multicast events: callbacks raised in the order they were added, removable one at a time.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// Callbacks are identified by the token Add returns, or by a key the caller chooses (its own
/// address, say). Adding the same key twice runs it twice; RemoveLast takes out the occurrence added
/// last. Raise works on a snapshot, so callbacks may add and remove during it.
template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Add(Callback callback) { return Add(nullptr, std::move(callback)); }
    Token Add(const void* key, Callback callback) {
        entries_.push_back({key, ++lastToken_, std::move(callback)});
        return lastToken_;
    }

    bool Remove(Token token) {
        auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.token == token; });
        if (found == entries_.end()) return false;
        entries_.erase(found);
        return true;
    }

    bool RemoveLast(const void* key) {
        auto found = std::find_if(entries_.rbegin(), entries_.rend(), [&](const Entry& e) { return e.key == key; });
        if (found == entries_.rend()) return false;
        entries_.erase(std::next(found).base());
        return true;
    }

    void Raise(Args... args) const {
        if (entries_.empty()) return;
        const auto snapshot = entries_;
        for (const Entry& entry : snapshot) entry.callback(args...);
    }

    bool Empty() const { return entries_.empty(); }
    std::size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        const void* key;
        Token token;
        Callback callback;
    };
    std::vector<Entry> entries_;
    Token lastToken_ = 0;
};

}  // namespace engine
