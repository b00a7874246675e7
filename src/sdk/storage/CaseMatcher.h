#pragma once
// An immutable first-match dispatcher over one to four candidate values: cases tried in the order they
// were added, the first that holds decides, the fallback runs only when none holds.

#include "sdk/storage/ArgumentNullException.h"

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tessera {

class CaseAction;
template <class TResult>
class CaseReturns;

/// TResult void makes the action matcher. Every When and Default returns a new matcher and leaves this
/// one as it was, so a matcher can be shared, extended in several directions and applied from any thread.
template <class TResult, class... Ts>
class CaseMatcher {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 4, "a matcher takes one to four candidates");

    template <class F>
    static constexpr bool TakesCandidates = std::is_invocable_r_v<TResult, F&, const Ts&...>;
    template <class F>
    static constexpr bool TakesNothing = std::is_invocable_r_v<TResult, F&> && !TakesCandidates<F>;
    template <class P>
    static constexpr bool IsPredicate = std::is_invocable_r_v<bool, P&, const Ts&...>;

public:
    using Predicate = std::function<bool(const Ts&...)>;
    using Callback = std::function<TResult(const Ts&...)>;

    /// Throws ArgumentNullException naming "predicate", then "callback", for an empty one.
    CaseMatcher When(Predicate predicate, Callback callback) const {
        if (!predicate) throw ArgumentNullException("predicate");
        if (!callback) throw ArgumentNullException("callback");
        auto pairs = std::make_shared<std::vector<Pair>>(*pairs_);
        pairs->push_back(Pair{std::move(predicate), std::move(callback)});
        return CaseMatcher(std::move(pairs), defaultCallback_);
    }

    /// Holds when every candidate equals its value (candidate == value, compared in order, stopping at
    /// the first difference); null pointers and empty optionals match only each other.
    template <class F>
        requires TakesCandidates<F>
    CaseMatcher When(const Ts&... values, F callback) const { return When(ValueTest(values...), Callback(std::move(callback))); }

    /// An empty callback is accepted here and fails in Apply (std::bad_function_call) when its case is chosen.
    template <class F>
        requires TakesNothing<F>
    CaseMatcher When(const Ts&... values, F callback) const { return When(ValueTest(values...), Ignoring(std::move(callback))); }

    template <class R = TResult>
        requires(!std::is_void_v<R>)
    CaseMatcher When(const Ts&... values, std::type_identity_t<R> result) const { return When(ValueTest(values...), Fixed(std::move(result))); }

    template <class P, class F>
        requires IsPredicate<P> && TakesCandidates<F>
    CaseMatcher When(P predicate, F callback) const { return When(Predicate(std::move(predicate)), Callback(std::move(callback))); }

    template <class P, class F>
        requires IsPredicate<P> && TakesNothing<F>
    CaseMatcher When(P predicate, F callback) const { return When(Predicate(std::move(predicate)), Ignoring(std::move(callback))); }

    template <class P, class R = TResult>
        requires IsPredicate<P> && (!std::is_void_v<R>)
    CaseMatcher When(P predicate, std::type_identity_t<R> result) const { return When(Predicate(std::move(predicate)), Fixed(std::move(result))); }

    /// Replaces the fallback; an empty callback of the candidates leaves the matcher without one.
    template <class F>
        requires TakesCandidates<F>
    CaseMatcher Default(F defaultCallback) const { return CaseMatcher(pairs_, Callback(std::move(defaultCallback))); }

    template <class F>
        requires TakesNothing<F>
    CaseMatcher Default(F defaultCallback) const { return CaseMatcher(pairs_, Ignoring(std::move(defaultCallback))); }

    template <class R = TResult>
        requires(!std::is_void_v<R>)
    CaseMatcher Default(std::type_identity_t<R> defaultResult) const { return CaseMatcher(pairs_, Fixed(std::move(defaultResult))); }

    /// Runs at most one callback; without a match and a fallback the result matcher returns TResult{}.
    /// Errors of predicates and callbacks pass through.
    TResult Apply(const Ts&... candidates) const {
        const auto pairs = pairs_;  // a callback may drop the last other reference to this matcher
        for (const Pair& pair : *pairs) {
            if (pair.predicate(candidates...)) return pair.callback(candidates...);
        }
        if (defaultCallback_) return defaultCallback_(candidates...);
        if constexpr (!std::is_void_v<TResult>) return TResult{};
    }

private:
    friend class CaseAction;
    template <class>
    friend class CaseReturns;

    struct Pair {
        Predicate predicate;
        Callback callback;
    };

    CaseMatcher() : pairs_(std::make_shared<const std::vector<Pair>>()) {}
    CaseMatcher(std::shared_ptr<const std::vector<Pair>> pairs, Callback defaultCallback)
        : pairs_(std::move(pairs)), defaultCallback_(std::move(defaultCallback)) {}

    static Predicate ValueTest(const Ts&... values) {
        return [stored = std::tuple<Ts...>(values...)](const Ts&... candidates) {
            return std::apply([&](const Ts&... value) { return ((candidates == value) && ...); }, stored);
        };
    }
    template <class F>
    static Callback Ignoring(F callback) {
        return [inner = std::function<TResult()>(std::move(callback))](const Ts&...) { return inner(); };
    }
    template <class R>
    static Callback Fixed(R result) {
        return [stored = std::move(result)](const Ts&...) { return stored; };
    }

    std::shared_ptr<const std::vector<Pair>> pairs_;
    Callback defaultCallback_;
};

}  // namespace Tessera
