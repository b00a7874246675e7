#pragma once
// An observable list: every change raises a ListChangedEventArgs record after it. Updates, removals by
// predicate and rebuilds run in edit sections, inside which every other change is refused.

#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentOutOfRangeException.h"
#include "sdk/storage/Callables.h"
#include "sdk/storage/Cloneables.h"
#include "sdk/storage/EditType.h"
#include "sdk/storage/ListChangedEventArgs.h"
#include "sdk/storage/ListExtensions.h"
#include "sdk/storage/Observable.h"
#include "sdk/storage/ValueSemantics.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tessera {

/// One thread at a time. Items compare as ValueSemantics::Equals does (pointers by identity). Not
/// movable, and copied only explicitly: handlers know it by address; Clone makes another. There is no
/// default change policy, so every update counts as a change until SetChangesPolicy sets one.
template <class T>
class BindableList final : public Observable<BindableList<T>, ListChangedEventArgs<T>, T> {
    using Base = Observable<BindableList<T>, ListChangedEventArgs<T>, T>;
    using Extensions = Extensions::ListExtensions;

    template <class F>
    static constexpr bool IsUpdater = !std::convertible_to<F, T> &&
                                      (std::is_null_pointer_v<F> || std::is_invocable_v<F&, T&> || std::is_invocable_v<F&, T>);
    template <class P>
    static constexpr bool IsMatch = std::is_invocable_r_v<bool, P&, const T&>;

public:
    using Items = std::vector<T>;
    using EventArgs = ListChangedEventArgs<T>;
    using Match = std::function<bool(const T&)>;
    using ChangesPolicy = typename Base::ChangesPolicy;

    /// The change policy every new list starts with: none.
    static inline const ChangesPolicy DefaultChangesPolicy{};

    explicit BindableList(BindableRules rule = BindableRules::NotAllowCallStackChanging, bool oldValueEnabled = false)
        : BindableList(Items{}, rule, oldValueEnabled) {}
    explicit BindableList(bool oldValueEnabled) : BindableList(Items{}, BindableRules::NotAllowCallStackChanging, oldValueEnabled) {}
    explicit BindableList(Items collection, BindableRules rule = BindableRules::NotAllowCallStackChanging, bool oldValueEnabled = false)
        : Base(rule, DefaultChangesPolicy), oldValueEnabled_(oldValueEnabled), items_(std::move(collection)) {}
    BindableList(Items collection, bool oldValueEnabled)
        : BindableList(std::move(collection), BindableRules::NotAllowCallStackChanging, oldValueEnabled) {}
    /// Rule, OldValueEnabled and policy of that; with withTakeOverHandler its registration list; with
    /// withCopyItem clones of its items when the first is cloneable, else its items shared.
    explicit BindableList(const BindableList& that, bool withTakeOverHandler = true, bool withCopyItem = false)
        : Base(that, withTakeOverHandler), oldValueEnabled_(that.oldValueEnabled_),
          items_(withCopyItem ? that.ResolveOldValue() : that.items_) {}

    bool OldValueEnabled() const { return oldValueEnabled_; }
    bool Editting() const { return edits_.Editting(); }

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    /// ArgumentOutOfRangeException outside 0 to Count - 1.
    const T& operator[](int32_t index) const {
        ValidateIndex(index, Count() - 1);
        return items_[static_cast<std::size_t>(index)];
    }
    bool IsEmpty() const { return Count() < 1; }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    template <class P>
        requires IsMatch<P>
    bool Contains(P predicate) const {
        Callables::Require(predicate, "predicate");
        return Extensions::Contains(items_, predicate);
    }
    template <class P>
        requires IsMatch<P>
    int32_t CountBy(P predicate) const {
        Callables::Require(predicate, "predicate");
        return Extensions::CountBy(items_, predicate);
    }
    int32_t IndexOf(const T& item) const {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (ValueSemantics::Equals(items_[i], item)) return static_cast<int32_t>(i);
        return -1;
    }
    int32_t LastIndexOf(const T& item) const {
        for (std::size_t i = items_.size(); i-- > 0;)
            if (ValueSemantics::Equals(items_[i], item)) return static_cast<int32_t>(i);
        return -1;
    }
    /// The first item satisfying match; defaultValue when there is none or it is missing.
    T Find(const Match& match, T defaultValue = T{}) const {
        Callables::Require(match, "match");
        const auto found = std::find_if(items_.begin(), items_.end(), match);
        return found == items_.end() || ValueSemantics::IsMissing(*found) ? defaultValue : *found;
    }
    T FindLast(const Match& match, T defaultValue = T{}) const {
        Callables::Require(match, "match");
        const auto found = std::find_if(items_.rbegin(), items_.rend(), match);
        return found == items_.rend() || ValueSemantics::IsMissing(*found) ? defaultValue : *found;
    }
    Tuple<std::vector<int32_t>, Items> FindAllIndexAndItem(const Match& match) const {
        Callables::Require(match, "match");
        return Extensions::FindAllIndexAndItem(items_, match);
    }
    Items AsList() const { return items_; }
    Items ToArray() const { return items_; }
    /// Copies the items into array from arrayIndex on: ArgumentOutOfRangeException for a negative
    /// index, ArgumentException when they do not fit.
    void CopyTo(std::span<T> array, int32_t arrayIndex) const {
        if (arrayIndex < 0) throw ArgumentOutOfRangeException("Non-negative number required. (Parameter 'arrayIndex')");
        const auto start = static_cast<std::size_t>(arrayIndex);
        if (start > array.size() || array.size() - start < items_.size())
            throw ArgumentException("Destination array was not long enough. Check the destination index, length, and the "
                                    "array's lower bounds.");
        std::copy(items_.begin(), items_.end(), array.begin() + static_cast<std::ptrdiff_t>(start));
    }
    Items Filter(const Match& match) const {
        Callables::Require(match, "match");
        return Extensions::Filter(items_, match);
    }
    Items Reject(const Match& match) const {
        Callables::Require(match, "match");
        return Extensions::Reject(items_, match);
    }
    template <class F>
    auto Map(F callback) const {
        Callables::Require(callback, "callback");
        return Extensions::Map(items_, [&callback](const T& item) { return callback(item); });
    }
    template <class F>
    auto FlatMap(F callback) const {
        Callables::Require(callback, "callback");
        return Extensions::FlatMap(items_, [&callback](const T& item) { return callback(item); });
    }
    typename Items::const_iterator begin() const { return items_.begin(); }
    typename Items::const_iterator end() const { return items_.end(); }

    void Unbind(const EventHandler<EventArgs>& handler) { this->RemoveBinding(handler); }

    void Add(T item) {
        BeginChange();
        auto old = ResolveOldValueIfNeeded();
        items_.push_back(std::move(item));
        RaiseIfDispatchable(EventArgs::Add({Count() - 1}, std::move(old)));
    }
    template <class... More>
        requires(sizeof...(More) > 0 && (std::convertible_to<More, T> && ...))
    void Add(T item, More&&... moreItems) {
        AddRange(Items{std::move(item), T(std::forward<More>(moreItems))...});
    }
    /// Raises nothing for an empty range.
    void AddRange(Items items) { InsertRangeAt(Count(), std::move(items), false); }
    template <class... More>
        requires(std::convertible_to<More, T> && ...)
    void AddUnique(T item, More&&... moreItems) {
        AddUnique(Items{std::move(item), T(std::forward<More>(moreItems))...});
    }
    /// Appends each item that is not in the list yet, items appended by this call included.
    void AddUnique(Items items) { InsertRangeAt(Count(), std::move(items), true); }

    /// ArgumentOutOfRangeException outside 0 to Count.
    void Insert(int32_t index, T item) {
        BeginChange();
        ValidateIndex(index, Count());
        auto old = ResolveOldValueIfNeeded();
        items_.insert(items_.begin() + index, std::move(item));
        RaiseIfDispatchable(EventArgs::Add({index}, std::move(old)));
    }
    void InsertRange(int32_t index, Items items) { InsertRangeAt(index, std::move(items), false); }
    template <class... More>
        requires(std::convertible_to<More, T> && ...)
    void InsertUnique(int32_t index, T item, More&&... moreItems) {
        InsertUnique(index, Items{std::move(item), T(std::forward<More>(moreItems))...});
    }
    void InsertUnique(int32_t index, Items items) { InsertRangeAt(index, std::move(items), true); }

    /// Raises Update with both positions, also for one position twice; no change policy applies.
    void Swap(int32_t aIndex, int32_t bIndex) {
        BeginChange();
        ValidateIndex(aIndex, Count() - 1);
        ValidateIndex(bIndex, Count() - 1);
        auto old = ResolveOldValueIfNeeded();
        std::swap(items_[static_cast<std::size_t>(aIndex)], items_[static_cast<std::size_t>(bIndex)]);
        RaiseIfDispatchable(EventArgs::Update({aIndex, bIndex}, std::move(old)));
    }
    /// Swaps the first items satisfying each; nothing when either has none.
    void Swap(const Match& aFindFirst, const Match& bFindFirst) {
        Callables::Require(aFindFirst, "aFindFirst");
        Callables::Require(bFindFirst, "bFindFirst");
        const int32_t a = FirstIndex(aFindFirst), b = FirstIndex(bFindFirst);
        if (a >= 0 && b >= 0) Swap(a, b);
    }

    /// The indexer write: ArgumentOutOfRangeException outside 0 to Count - 1 before any other check.
    void Set(int32_t index, T item) {
        ValidateIndex(index, Count() - 1);
        SetItem(index, std::move(item));
    }
    void Update(int32_t index, T item) { SetItem(index, std::move(item)); }
    /// A negative index does nothing; one past the end throws ArgumentOutOfRangeException.
    template <class F>
        requires IsUpdater<F>
    void Update(int32_t index, F updater) {
        BeginChange();
        const auto update = Callables::AsUpdater<T>(std::move(updater), "updater");
        if (index < 0) return;
        ValidateIndex(index, Count() - 1);
        UpdatePositions([index] { return std::vector<int32_t>{index}; }, update);
    }
    /// The first item satisfying match.
    template <class F>
        requires IsUpdater<F>
    void Update(const Match& match, F updater) {
        BeginChange();
        // The action form refuses a missing match with an ArgumentException, the function form with an
        // ArgumentNullException.
        if constexpr (Callables::IsAction<F, T>) {
            if (!match) throw ArgumentException("match");
        }
        Callables::Require(match, "match");
        const auto update = Callables::AsUpdater<T>(std::move(updater), "updater");
        UpdatePositions(
            [&] {
                const int32_t index = FirstIndex(match);
                return index < 0 ? std::vector<int32_t>{} : std::vector<int32_t>{index};
            },
            update);
    }
    template <class F>
        requires IsUpdater<F>
    void UpdateAll(F updater) {
        UpdateAll([](const T&) { return true; }, std::move(updater));
    }
    /// Lists the positions whose item differs by the policy; raises nothing when none does.
    template <class F>
        requires IsUpdater<F>
    void UpdateAll(const Match& match, F updater) {
        BeginChange();
        Callables::Require(match, "match");
        const auto update = Callables::AsUpdater<T>(std::move(updater), "updater");
        UpdatePositions([&] { return Extensions::FindAllIndex(items_, match); }, update);
    }

    /// The contents become newValue; raises Edit.
    void Edit(Items newValue) {
        Edit([newValue = std::move(newValue)](const Items&) { return newValue; });
    }
    /// editor gets a copy to change (action) or to answer the new contents from (function); an empty
    /// optional answer throws InvalidOperationException "return value of editor". Raises Edit always.
    template <class F>
        requires(!std::convertible_to<F, Items>)
    void Edit(F editor) {
        BeginChange();
        const auto edit = Callables::AsEditor<Items>(std::move(editor), "editor");
        Items input = ResolveOldValue();
        auto old = ResolveOldValueIfNeeded();
        edits_.Rebuild(items_, edit, std::move(input));
        RaiseIfDispatchable(EventArgs::Edit(std::move(old)));
    }

    void ForceUpdate() {
        BeginChange();
        if (IsDispatchable()) this->Raise(EventArgs::ForceUpdate(ResolveOldValueIfNeeded()));
    }

    /// The first equal item; false without a record when there is none.
    bool Remove(const T& item) {
        BeginChange();
        const int32_t index = IndexOf(item);
        if (index < 0) return false;
        RemovePositions({index});
        return true;
    }
    /// A negative index does nothing; past the end throws ArgumentOutOfRangeException.
    void RemoveAt(int32_t index) {
        BeginChange();
        if (index < 0) return;
        ValidateIndex(index, Count() - 1);
        RemovePositions({index});
    }
    /// Removes the items satisfying match, each at its own position; raises nothing when none does.
    void RemoveAll(const Match& match) {
        BeginChange();
        Callables::Require(match, "match");
        auto old = ResolveOldValueIfNeeded();
        std::vector<int32_t> found;
        const bool removed = edits_.Section(EditType::Remove, [&] {
            found = Extensions::FindAllIndex(items_, match);
            for (auto position = found.rbegin(); position != found.rend(); ++position) items_.erase(items_.begin() + *position);
            return !found.empty();
        });
        if (removed) RaiseIfDispatchable(EventArgs::Remove(std::move(found), std::move(old)));
    }
    /// Raises Remove with every former position, also when the list was empty.
    void Clear() {
        BeginChange();
        std::vector<int32_t> positions(items_.size());
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<int32_t>(i);
        RemovePositions(std::move(positions));
    }

    /// Takes over the handlers and clones cloneable items.
    BindableList Clone() const { return Clone(true); }
    BindableList Clone(bool withTakeOverHandler, bool withCopyItem = true) const {
        edits_.ValidateNotEditting();
        return BindableList(*this, withTakeOverHandler, withCopyItem);
    }

private:
    static void ValidateIndex(int32_t index, int32_t last) {
        if (index < 0 || index > last) throw ArgumentOutOfRangeException("Index was out of range. (Parameter 'index')");
    }

    void BeginChange() const {
        this->ValidateCallStackChanging();
        edits_.ValidateNotEditting();
    }
    bool IsDispatchable() const { return !edits_.Editting() && this->DispatcherIsDispatchable(); }
    void RaiseIfDispatchable(const EventArgs& eventArgs) {
        if (IsDispatchable()) this->Raise(eventArgs);
    }

    /// A copy of the items, by cloning when the first item is cloneable.
    Items ResolveOldValue() const {
        if (items_.empty() || !Cloneables::IsCloneable(items_.front())) return items_;
        Items copy;
        for (const T& item : items_) copy.push_back(Cloneables::Clone(item));
        return copy;
    }
    std::optional<Items> ResolveOldValueIfNeeded() const {
        if (oldValueEnabled_ && IsDispatchable()) return ResolveOldValue();
        return std::nullopt;
    }
    int32_t FirstIndex(const Match& match) const {
        const auto found = std::find_if(items_.begin(), items_.end(), match);
        return found == items_.end() ? -1 : static_cast<int32_t>(found - items_.begin());
    }

    void InsertRangeAt(int32_t index, Items items, bool unique) {
        BeginChange();
        ValidateIndex(index, Count());
        auto old = ResolveOldValueIfNeeded();
        std::vector<int32_t> positions;
        for (T& item : items) {
            if (unique && Contains(item)) continue;
            const int32_t position = index + static_cast<int32_t>(positions.size());
            items_.insert(items_.begin() + position, std::move(item));
            positions.push_back(position);
        }
        if (!positions.empty()) RaiseIfDispatchable(EventArgs::Add(std::move(positions), std::move(old)));
    }

    void SetItem(int32_t index, T item) {
        BeginChange();
        ValidateIndex(index, Count() - 1);
        auto old = ResolveOldValueIfNeeded();
        T& slot = items_[static_cast<std::size_t>(index)];
        const T before = Cloneables::CloneIfCloneable(slot);
        slot = std::move(item);
        if (this->AreDifferByChangesPolicy(before, slot)) RaiseIfDispatchable(EventArgs::Update({index}, std::move(old)));
    }

    /// The updater gets a clone of each item; the positions whose item differs by the policy are raised.
    /// The positions are found inside the section, so that a match that changes the list is refused.
    template <class FindPositions>
    void UpdatePositions(FindPositions findPositions, const std::function<T(T)>& update) {
        auto old = ResolveOldValueIfNeeded();
        std::vector<int32_t> changed;
        const bool any = edits_.Section(EditType::Update, [&] {
            for (const int32_t position : findPositions()) {
                T& slot = items_[static_cast<std::size_t>(position)];
                T after = update(Cloneables::CloneIfCloneable(slot));
                const bool differ = this->AreDifferByChangesPolicy(slot, after);
                slot = std::move(after);
                if (differ) changed.push_back(position);
            }
            return !changed.empty();
        });
        if (any) RaiseIfDispatchable(EventArgs::Update(std::move(changed), std::move(old)));
    }

    void RemovePositions(std::vector<int32_t> positions) {
        auto old = ResolveOldValueIfNeeded();
        for (auto position = positions.rbegin(); position != positions.rend(); ++position) items_.erase(items_.begin() + *position);
        RaiseIfDispatchable(EventArgs::Remove(std::move(positions), std::move(old)));
    }

    bool oldValueEnabled_;
    Items items_;
    EditState edits_;
};

}  // namespace Tessera
