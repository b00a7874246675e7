#pragma once
// Counting, searching, filtering, mapping and unique appends over a list, by callback.

#include "sdk/storage/Tuple.h"
#include "sdk/storage/ValueSemantics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <type_traits>
#include <vector>

namespace Tessera::Extensions {

/// Each walk reads the size again before every step and calls the callback once per item, in order;
/// the list is never changed, and every list result is new.
class ListExtensions {
public:
    template <class T>
    static bool IsEmpty(const std::vector<T>& self) { return self.empty(); }

    template <class T, class F>
    static int32_t CountBy(const std::vector<T>& self, F&& match) {
        int32_t count = 0;
        for (std::size_t i = 0; i < self.size(); ++i) count += match(self[i]) ? 1 : 0;
        return count;
    }

    /// Stops at the first item that satisfies predicate.
    template <class T, class F>
    static bool Contains(const std::vector<T>& self, F&& predicate) {
        for (std::size_t i = 0; i < self.size(); ++i)
            if (predicate(self[i])) return true;
        return false;
    }

    template <class T, class F>
    static std::vector<int32_t> FindAllIndex(const std::vector<T>& self, F&& match) {
        std::vector<int32_t> indices;
        for (std::size_t i = 0; i < self.size(); ++i)
            if (match(self[i])) indices.push_back(static_cast<int32_t>(i));
        return indices;
    }

    /// The positions of the matching items and those items, in the same order.
    template <class T, class F>
    static Tuple<std::vector<int32_t>, std::vector<T>> FindAllIndexAndItem(const std::vector<T>& self, F&& match) {
        std::vector<int32_t> indices = FindAllIndex(self, std::forward<F>(match));
        std::vector<T> items;
        for (const int32_t index : indices) items.push_back(self[static_cast<std::size_t>(index)]);
        return Tuple<>::Create(std::move(indices), std::move(items));
    }

    template <class T, class F>
    static std::vector<T> Filter(const std::vector<T>& self, F&& predicate) {
        std::vector<T> kept;
        for (std::size_t i = 0; i < self.size(); ++i)
            if (predicate(self[i])) kept.push_back(self[i]);
        return kept;
    }

    template <class T, class F>
    static std::vector<T> Reject(const std::vector<T>& self, F&& predicate) {
        return Filter(self, [&predicate](const T& item) { return !predicate(item); });
    }

    /// The present items of a list of pointers or optionals.
    template <NullableValue T>
    static std::vector<T> RejectNull(const std::vector<T>& self) {
        return Reject(self, [](const T& item) { return ValueSemantics::IsMissing(item); });
    }

    /// callback(item) or callback(position, item) for every item.
    template <class T, class F>
    static auto Map(const std::vector<T>& self, F&& callback) {
        using Result = std::decay_t<decltype(Call(callback, 0, self.front()))>;
        std::vector<Result> mapped;
        for (std::size_t i = 0; i < self.size(); ++i) mapped.push_back(Call(callback, i, self[i]));
        return mapped;
    }

    /// Every element of callback(item) or callback(position, item), item after item.
    template <class T, class F>
    static auto FlatMap(const std::vector<T>& self, F&& callback) {
        using Sequence = std::decay_t<decltype(Call(callback, 0, self.front()))>;
        std::vector<std::ranges::range_value_t<Sequence>> flat;
        for (std::size_t i = 0; i < self.size(); ++i) {
            const Sequence sequence = Call(callback, i, self[i]);
            flat.insert(flat.end(), std::ranges::begin(sequence), std::ranges::end(sequence));
        }
        return flat;
    }

    /// Appends item and then each of moreItems, each only when no equal item is in the list yet.
    template <class T>
    static void AddUnique(std::vector<T>& self, const T& item, std::type_identity_t<std::span<const T>> moreItems = {}) {
        const auto add = [&self](const T& candidate) {
            if (std::find(self.begin(), self.end(), candidate) == self.end()) self.push_back(candidate);
        };
        add(item);
        for (const T& more : moreItems) add(more);
    }

private:
    template <class F, class T>
    static decltype(auto) Call(F& callback, std::size_t position, const T& item) {
        if constexpr (std::is_invocable_v<F&, int32_t, const T&>) return callback(static_cast<int32_t>(position), item);
        else return callback(item);
    }
};

}  // namespace Tessera::Extensions
