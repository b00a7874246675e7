#pragma once
// The change record of a bindable dictionary: the kind, the keys touched and, when the dictionary keeps
// them, a snapshot of the whole map before the change.

#include "sdk/storage/InvalidOperationException.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace Tessera {

enum class DictionaryChangedEventKind : int32_t { ForceUpdate = 0, Update = 1, Add = 2, Remove = 3, Edit = 4 };

template <class TKey, class TValue>
class DictionaryChangedEventArgs {
public:
    using Map = tsl::ordered_map<TKey, TValue>;

    static DictionaryChangedEventArgs ForceUpdate(std::optional<Map> oldValue) { return {DictionaryChangedEventKind::ForceUpdate, {}, std::move(oldValue)}; }
    static DictionaryChangedEventArgs Update(std::vector<TKey> keys, std::optional<Map> oldValue) {
        return {DictionaryChangedEventKind::Update, std::move(keys), std::move(oldValue)};
    }
    static DictionaryChangedEventArgs Add(std::vector<TKey> keys, std::optional<Map> oldValue) {
        return {DictionaryChangedEventKind::Add, std::move(keys), std::move(oldValue)};
    }
    static DictionaryChangedEventArgs Remove(std::vector<TKey> keys, std::optional<Map> oldValue) {
        return {DictionaryChangedEventKind::Remove, std::move(keys), std::move(oldValue)};
    }
    static DictionaryChangedEventArgs Edit(std::optional<Map> oldValue) { return {DictionaryChangedEventKind::Edit, {}, std::move(oldValue)}; }

    DictionaryChangedEventKind Kind() const { return kind_; }
    /// Empty for ForceUpdate and Edit.
    const std::vector<TKey>& Keys() const { return keys_; }
    /// -1 for ForceUpdate and Edit, else the number of keys.
    int32_t Count() const {
        const bool keyless = kind_ == DictionaryChangedEventKind::ForceUpdate || kind_ == DictionaryChangedEventKind::Edit;
        return keyless ? -1 : static_cast<int32_t>(keys_.size());
    }
    /// Throws InvalidOperationException when the dictionary did not keep the snapshot.
    const Map& OldValue() const {
        if (!oldValue_) throw InvalidOperationException("Missing OldValue. Did you set BindableDictionary`1 OldValueEnabled to true?");
        return *oldValue_;
    }
    bool KindIsAnyOf(DictionaryChangedEventKind kind, std::initializer_list<DictionaryChangedEventKind> moreKinds = {}) const {
        return kind_ == kind || std::find(moreKinds.begin(), moreKinds.end(), kind_) != moreKinds.end();
    }

private:
    DictionaryChangedEventArgs(DictionaryChangedEventKind kind, std::vector<TKey> keys, std::optional<Map> oldValue)
        : kind_(kind), keys_(std::move(keys)), oldValue_(std::move(oldValue)) {}

    DictionaryChangedEventKind kind_;
    std::vector<TKey> keys_;
    std::optional<Map> oldValue_;
};

}  // namespace Tessera
