#pragma once
// Immutable tuples of one to eight items that compare, hash, order and print item by item; Tuple<> is
// the static side (Create, CombineHashCodes).

#include "sdk/storage/ITuple.h"
#include "sdk/storage/ValueSemantics.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Tessera {

template <class... Ts>
class Tuple;

template <>
class Tuple<> {
    template <class T>
    using ItemType = std::conditional_t<std::is_pointer_v<std::decay_t<T>> &&
                                            std::is_convertible_v<std::decay_t<T>, const char*>,
                                        std::string, std::decay_t<T>>;

public:
    /// C strings become std::string items. The eighth argument must itself be a tuple (the rest); it is
    /// held as it is.
    template <class... Ts>
    static Tuple<ItemType<Ts>...> Create(Ts&&... items) {
        return Tuple<ItemType<Ts>...>(std::forward<Ts>(items)...);
    }

    /// Two to eight hashes, combined pairwise with the wrapping step (a * 33) ^ b.
    template <std::same_as<int32_t>... Hs>
        requires(sizeof...(Hs) >= 2 && sizeof...(Hs) <= 8)
    static int32_t CombineHashCodes(Hs... hashes) {
        const int32_t all[] = {hashes...};
        const std::span<const int32_t> span(all);
        if (span.size() <= 4) return CombineUpToFour(span);
        return Combine(CombineUpToFour(span.first(4)), CombineUpToFour(span.subspan(4)));
    }

private:
    static int32_t Combine(int32_t a, int32_t b) {
        const auto first = static_cast<uint32_t>(a);
        return static_cast<int32_t>(((first << 5) + first) ^ static_cast<uint32_t>(b));
    }
    static int32_t CombineUpToFour(std::span<const int32_t> h) {
        switch (h.size()) {
        case 1: return h[0];
        case 2: return Combine(h[0], h[1]);
        case 3: return Combine(Combine(h[0], h[1]), h[2]);
        default: return Combine(Combine(h[0], h[1]), Combine(h[2], h[3]));
        }
    }
};

/// Items are held by value; shared_ptr items are references and may be null. With eight type parameters
/// the last is the rest, another tuple, through which longer tuples count, print, hash and compare.
template <class... Ts>
class Tuple final : public ITuple {
    static constexpr std::size_t Count = sizeof...(Ts);
    static_assert(Count >= 1 && Count <= 8, "a tuple holds one to eight items");
    static_assert(Count < 8 || std::derived_from<std::tuple_element_t<Count - 1, std::tuple<Ts...>>, ITuple>,
                  "Tuple`8 last argument not Tuple");

public:
    explicit Tuple(Ts... items) : items_(std::move(items)...) {}

    template <std::size_t I>
    const auto& Item() const { return std::get<I>(items_); }
    const auto& Item1() const { return Item<0>(); }
    const auto& Item2() const requires(Count >= 2) { return Item<1>(); }
    const auto& Item3() const requires(Count >= 3) { return Item<2>(); }
    const auto& Item4() const requires(Count >= 4) { return Item<3>(); }
    const auto& Item5() const requires(Count >= 5) { return Item<4>(); }
    const auto& Item6() const requires(Count >= 6) { return Item<5>(); }
    const auto& Item7() const requires(Count >= 7) { return Item<6>(); }
    const auto& Rest() const requires(Count == 8) { return Item<7>(); }

    int32_t Size() const override {
        if constexpr (Count == 8) return 7 + Rest().Size();
        else return static_cast<int32_t>(Count);
    }

    std::string ItemsToString() const override {
        std::string text;
        ForEachIndex([&]<std::size_t I>() {
            if constexpr (I > 0) text += ", ";
            // Item<I>, not Rest(): clang checks Rest's constraint even in the branch left out.
            if constexpr (I == 7) text += Item<I>().ItemsToString();
            else text += ValueSemantics::Text(Item<I>());
        });
        return text;
    }

    std::string ToString() const override { return "(" + ItemsToString() + ")"; }

    bool Equals(const ITuple* that) const override {
        const auto* other = dynamic_cast<const Tuple*>(that);
        if (!other) return false;
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return (ValueSemantics::Equals(Item<I>(), other->template Item<I>()) && ...);
        }(std::index_sequence_for<Ts...>{});
    }

    int32_t GetHashCode() const override {
        if constexpr (Count == 1) {
            return ValueSemantics::HashCode(Item<0>());
        } else {
            return [&]<std::size_t... I>(std::index_sequence<I...>) {
                return Tuple<>::CombineHashCodes(ValueSemantics::HashCode(Item<I>())...);
            }(std::index_sequence_for<Ts...>{});
        }
    }

    int32_t CompareTo(const ITuple* that) const override {
        const auto* other = dynamic_cast<const Tuple*>(that);
        if (!other) return 1;
        int32_t result = 0;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            static_cast<void>((((result = ValueSemantics::Compare(Item<I>(), other->template Item<I>())) == 0) && ...));
        }(std::index_sequence_for<Ts...>{});
        return result;
    }

private:
    template <class F>
    static void ForEachIndex(F&& step) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (step.template operator()<I>(), ...);
        }(std::index_sequence_for<Ts...>{});
    }

    std::tuple<Ts...> items_;
};

}  // namespace Tessera
