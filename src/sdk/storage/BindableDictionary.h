#pragma once
// An observable map in insertion order: every change raises a DictionaryChangedEventArgs record after
// it. Updates and rebuilds run in edit sections, inside which every other change is refused.

#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentNullException.h"
#include "sdk/storage/Callables.h"
#include "sdk/storage/Cloneables.h"
#include "sdk/storage/DictionaryChangedEventArgs.h"
#include "sdk/storage/EditType.h"
#include "sdk/storage/KeyNotFoundException.h"
#include "sdk/storage/Observable.h"
#include "sdk/storage/ValueSemantics.h"

#include <tsl/ordered_map.h>

#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace Tessera {

/// One thread at a time. Neither copyable nor movable: handlers know it by address. There is no default
/// change policy, so every update counts as a change until SetChangesPolicy sets one.
template <class TKey, class TValue>
class BindableDictionary final
    : public Observable<BindableDictionary<TKey, TValue>, DictionaryChangedEventArgs<TKey, TValue>, TValue> {
    using Base = Observable<BindableDictionary<TKey, TValue>, DictionaryChangedEventArgs<TKey, TValue>, TValue>;

public:
    using Map = tsl::ordered_map<TKey, TValue>;
    using EventArgs = DictionaryChangedEventArgs<TKey, TValue>;
    using Match = std::function<bool(const TKey&, const TValue&)>;
    using KeyValuePair = std::pair<TKey, TValue>;

    explicit BindableDictionary(BindableRules rule = BindableRules::NotAllowCallStackChanging, bool oldValueEnabled = false)
        : BindableDictionary(Map{}, rule, oldValueEnabled) {}
    explicit BindableDictionary(bool oldValueEnabled) : BindableDictionary(Map{}, BindableRules::NotAllowCallStackChanging, oldValueEnabled) {}
    explicit BindableDictionary(Map dictionary, BindableRules rule = BindableRules::NotAllowCallStackChanging, bool oldValueEnabled = false)
        : Base(rule, nullptr), entries_(std::move(dictionary)), oldValueEnabled_(oldValueEnabled) {}
    BindableDictionary(Map dictionary, bool oldValueEnabled)
        : BindableDictionary(std::move(dictionary), BindableRules::NotAllowCallStackChanging, oldValueEnabled) {}
    /// Rule, OldValueEnabled and policy of that; with withTakeOverHandler its registration list; with
    /// withCopyItem its snapshot (values cloned when cloneable), else its pairs with shared values.
    BindableDictionary(const BindableDictionary& that, bool withTakeOverHandler, bool withCopyItem = false)
        : Base(that, withTakeOverHandler), entries_(withCopyItem ? that.ResolveCurrentEntries() : that.entries_),
          oldValueEnabled_(that.oldValueEnabled_) {}

    bool OldValueEnabled() const { return oldValueEnabled_; }
    bool Editting() const { return edits_.Editting(); }

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    bool IsEmpty() const { return Count() < 1; }
    /// KeyNotFoundException when key is not there.
    const TValue& operator[](const TKey& key) const {
        ValidateContainsKey(key);
        return entries_.find(key)->second;
    }
    bool ContainsKey(const TKey& key) const {
        ValidateNotNullKey(key);
        return entries_.contains(key);
    }
    bool ContainsValue(const TValue& value) const {
        for (const auto& [key, stored] : entries_)
            if (ValueSemantics::Equals(stored, value)) return true;
        return false;
    }
    /// The map's own lookup, without the key checks.
    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = entries_.find(key);
        if (found == entries_.end()) return false;
        value = found->second;
        return true;
    }
    /// The key is there with an equal value.
    bool Contains(const KeyValuePair& pair) const {
        const auto found = entries_.find(pair.first);
        return found != entries_.end() && ValueSemantics::Equals(found->second, pair.second);
    }
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& [key, value] : entries_) keys.push_back(key);
        return keys;
    }
    /// In the map's order.
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        for (const auto& [key, value] : entries_) values.push_back(value);
        return values;
    }
    /// Calls iterator with every pair of a snapshot, which it may change the dictionary during.
    void ForEach(const std::function<void(const TKey&, const TValue&)>& iterator) const {
        Callables::Require(iterator, "iterator");
        for (const auto& [key, value] : ResolveCurrentEntries()) iterator(key, value);
    }
    Map Filter(const Match& match) const {
        Callables::Require(match, "match");
        Map kept;
        for (const auto& [key, value] : ResolveCurrentEntries())
            if (match(key, value)) kept.insert({key, value});
        return kept;
    }
    std::vector<TKey> MatchKeys(const Match& match) const {
        Callables::Require(match, "match");
        return MatchKeysOf(ResolveCurrentEntries(), match);
    }
    typename Map::const_iterator begin() const { return entries_.begin(); }
    typename Map::const_iterator end() const { return entries_.end(); }

    void UnBind(const EventHandler<EventArgs>& handler) { this->RemoveBinding(handler); }

    /// ArgumentException for a key that is there.
    void Add(const TKey& key, TValue value) {
        ValidateNotNullKey(key);
        BeginChange();
        auto old = ResolveCurrentEntriesIfNeeded();
        if (!entries_.insert({key, std::move(value)}).second) throw DuplicateKey();
        RaiseIfDispatchable(EventArgs::Add({key}, std::move(old)));
    }
    /// The pairs in dictionary's order; a duplicate key stops the call, the pairs before it stay, and
    /// nothing is raised. Raises nothing for an empty dictionary.
    void Add(const Map& dictionary) {
        BeginChange();
        auto old = ResolveCurrentEntriesIfNeeded();
        std::vector<TKey> keys;
        for (const auto& [key, value] : dictionary) keys.push_back(key);
        for (const auto& [key, value] : dictionary)
            if (!entries_.insert({key, value}).second) throw DuplicateKey();
        if (!keys.empty()) RaiseIfDispatchable(EventArgs::Add(std::move(keys), std::move(old)));
    }
    /// KeyNotFoundException when key is not there.
    void Update(const TKey& key, TValue value) {
        BeginChange();
        const TValue before = ResolveCurrentValue(key);
        auto old = ResolveCurrentEntriesIfNeeded();
        TValue& stored = entries_.find(key).value();
        stored = std::move(value);
        if (this->AreDifferByChangesPolicy(before, stored)) RaiseIfDispatchable(EventArgs::Update({key}, std::move(old)));
    }
    /// updater gets a clone of a cloneable value and answers the new value (or, as an action, changes it).
    template <class F>
        requires(!std::convertible_to<F, TValue>)
    void Update(const TKey& key, F updater) {
        BeginChange();
        const auto update = Callables::AsUpdater<TValue>(std::move(updater), "updater");
        TValue input = ResolveCurrentValue(key);
        const TValue before = entries_.find(key)->second;
        auto old = ResolveCurrentEntriesIfNeeded();
        const bool changed = edits_.Section(EditType::Update, [&] {
            TValue after = update(std::move(input));
            const bool differ = this->AreDifferByChangesPolicy(before, after);
            entries_.insert_or_assign(key, std::move(after));
            return differ;
        });
        if (changed) RaiseIfDispatchable(EventArgs::Update({key}, std::move(old)));
    }
    /// The indexer write: Update when key is there, else Add.
    void Set(const TKey& key, TValue value) {
        if (ContainsKey(key)) Update(key, std::move(value));
        else Add(key, std::move(value));
    }
    /// Set under the name of the standard maps, for code written against them.
    void insert_or_assign(const TKey& key, TValue value) { Set(key, std::move(value)); }
    /// Writes updater's value for every matching key; raises the keys whose value differs by the policy.
    template <class F>
    void UpdateAll(const Match& match, F updater) {
        Callables::Require(match, "match");
        const auto update = Callables::AsUpdater<TValue>(std::move(updater), "updater");
        BeginChange();
        auto old = ResolveCurrentEntriesIfNeeded();
        std::vector<TKey> changed;
        const bool any = edits_.Section(EditType::Update, [&] {
            changed = MatchKeysOf(ResolveCurrentEntries(), [&](const TKey& key, const TValue& value) {
                if (!match(key, value)) return false;
                TValue after = update(value);
                const bool differ = this->AreDifferByChangesPolicy(value, after);
                entries_.insert_or_assign(key, std::move(after));
                return differ;
            });
            return !changed.empty();
        });
        if (any) RaiseIfDispatchable(EventArgs::Update(std::move(changed), std::move(old)));
    }

    /// The contents become a copy of alternate; raises Edit.
    void Edit(const Map& alternate) {
        Edit([&alternate](const Map&) { return alternate; });
    }
    /// editor gets a snapshot to change (action) or to answer the new contents from (function); an empty
    /// optional answer throws InvalidOperationException "return value of editor". Allowed inside an edit
    /// section. Raises Edit always.
    template <class F>
        requires(!std::convertible_to<F, Map>)
    void Edit(F editor) {
        const auto edit = Callables::AsEditor<Map>(std::move(editor), "editor");
        this->ValidateCallStackChanging();
        Map input = ResolveCurrentEntries();
        auto old = ResolveCurrentEntriesIfNeeded();
        edits_.Rebuild(entries_, edit, std::move(input));
        RaiseIfDispatchable(EventArgs::Edit(std::move(old)));
    }

    void ForceUpdate() {
        BeginChange();
        if (IsDispatchable()) this->Raise(EventArgs::ForceUpdate(ResolveCurrentEntriesIfNeeded()));
    }

    /// Removes key and moreKeys; raises the keys actually removed, each once. False when none was there.
    template <class... More>
        requires(std::convertible_to<More, TKey> && ...)
    bool Remove(const TKey& key, More&&... moreKeys) {
        ValidateNotNullKey(key);
        BeginChange();
        auto old = ResolveCurrentEntriesIfNeeded();
        std::vector<TKey> removed;
        for (const TKey& each : {key, TKey(std::forward<More>(moreKeys))...}) {
            ValidateNotNullKey(each);
            if (entries_.erase(each) > 0) removed.push_back(each);
        }
        return RaiseRemoved(std::move(removed), std::move(old));
    }
    /// Removes the pair's key whatever value it holds there.
    bool Remove(const KeyValuePair& pair) { return Remove(pair.first); }
    /// Removes the pairs of a snapshot for which match holds.
    bool Remove(const Match& match) {
        Callables::Require(match, "match");
        BeginChange();
        auto old = ResolveCurrentEntriesIfNeeded();
        auto removed = MatchKeysOf(ResolveCurrentEntries(), [&](const TKey& key, const TValue& value) {
            return match(key, value) && entries_.erase(key) > 0;
        });
        return RaiseRemoved(std::move(removed), std::move(old));
    }
    void Clear() {
        BeginChange();
        auto old = ResolveCurrentEntriesIfNeeded();
        std::vector<TKey> keys = Keys();
        entries_.clear();
        RaiseRemoved(std::move(keys), std::move(old));
    }

private:
    static ArgumentException DuplicateKey() { return ArgumentException("An item with the same key has already been added."); }

    static void ValidateNotNullKey(const TKey& key) {
        if (ValueSemantics::IsMissing(key)) throw ArgumentNullException("key");
    }
    void ValidateContainsKey(const TKey& key) const {
        ValidateNotNullKey(key);
        if (!entries_.contains(key)) throw KeyNotFoundException();
    }

    template <class P>
    static std::vector<TKey> MatchKeysOf(const Map& entries, P&& match) {
        std::vector<TKey> keys;
        for (const auto& [key, value] : entries)
            if (match(key, value)) keys.push_back(key);
        return keys;
    }

    void BeginChange() const {
        this->ValidateCallStackChanging();
        edits_.ValidateNotEditting();
    }
    bool IsDispatchable() const { return !edits_.Editting() && this->DispatcherIsDispatchable(); }
    void RaiseIfDispatchable(const EventArgs& eventArgs) {
        if (IsDispatchable()) this->Raise(eventArgs);
    }
    bool RaiseRemoved(std::vector<TKey> keys, std::optional<Map> old) {
        if (keys.empty()) return false;
        RaiseIfDispatchable(EventArgs::Remove(std::move(keys), std::move(old)));
        return true;
    }

    /// A copy of the pairs, with cloned values when the first value is cloneable.
    Map ResolveCurrentEntries() const {
        if (entries_.empty() || !Cloneables::IsCloneable(entries_.begin()->second)) return entries_;
        Map copy;
        for (const auto& [key, value] : entries_) copy.insert({key, Cloneables::Clone(value)});
        return copy;
    }
    std::optional<Map> ResolveCurrentEntriesIfNeeded() const {
        if (oldValueEnabled_ && IsDispatchable()) return ResolveCurrentEntries();
        return std::nullopt;
    }
    TValue ResolveCurrentValue(const TKey& key) const {
        ValidateContainsKey(key);
        return Cloneables::CloneIfCloneable(entries_.find(key)->second);
    }

    Map entries_;
    bool oldValueEnabled_;
    EditState edits_;
};

}  // namespace Tessera
