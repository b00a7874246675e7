#pragma once
// The change record of a bindable list: the kind, the positions touched and, when the list keeps them,
// a copy of the whole list before the change.

#include "sdk/storage/ArgumentOutOfRangeException.h"
#include "sdk/storage/InvalidOperationException.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace Tessera {

enum class ListChangedEventKind : int32_t { ForceUpdate = 0, Update = 1, Add = 2, Remove = 3, Edit = 4 };

template <class T>
class ListChangedEventArgs {
public:
    using Items = std::vector<T>;

    static ListChangedEventArgs ForceUpdate(std::optional<Items> oldValue) { return {ListChangedEventKind::ForceUpdate, {}, std::move(oldValue)}; }
    static ListChangedEventArgs Update(std::vector<int32_t> indexes, std::optional<Items> oldValue) {
        return {ListChangedEventKind::Update, std::move(indexes), std::move(oldValue)};
    }
    static ListChangedEventArgs Add(std::vector<int32_t> indexes, std::optional<Items> oldValue) {
        return {ListChangedEventKind::Add, std::move(indexes), std::move(oldValue)};
    }
    static ListChangedEventArgs Remove(std::vector<int32_t> indexes, std::optional<Items> oldValue) {
        return {ListChangedEventKind::Remove, std::move(indexes), std::move(oldValue)};
    }
    static ListChangedEventArgs Edit(std::optional<Items> oldValue) { return {ListChangedEventKind::Edit, {}, std::move(oldValue)}; }

    ListChangedEventKind Kind() const { return kind_; }
    /// Empty for ForceUpdate and Edit.
    const std::vector<int32_t>& Indexes() const { return indexes_; }
    /// -1 for ForceUpdate and Edit, else the first position; ArgumentOutOfRangeException when there is none.
    int32_t Index() const {
        if (!HasPositions()) return -1;
        if (indexes_.empty()) throw ArgumentOutOfRangeException("Index was out of range. (Parameter 'index')");
        return indexes_.front();
    }
    /// -1 for ForceUpdate and Edit, else the number of positions.
    int32_t Count() const { return HasPositions() ? static_cast<int32_t>(indexes_.size()) : -1; }
    /// Throws InvalidOperationException when the list did not keep the copy.
    const Items& OldValue() const {
        if (!oldValue_) throw InvalidOperationException("Missing OldValue. Did you set BindableList`1 OldValueEnabled to true?");
        return *oldValue_;
    }
    bool KindIsAnyOf(ListChangedEventKind kind, std::initializer_list<ListChangedEventKind> moreKinds = {}) const {
        return kind_ == kind || std::find(moreKinds.begin(), moreKinds.end(), kind_) != moreKinds.end();
    }

private:
    ListChangedEventArgs(ListChangedEventKind kind, std::vector<int32_t> indexes, std::optional<Items> oldValue)
        : kind_(kind), indexes_(std::move(indexes)), oldValue_(std::move(oldValue)) {}

    bool HasPositions() const { return kind_ != ListChangedEventKind::ForceUpdate && kind_ != ListChangedEventKind::Edit; }

    ListChangedEventKind kind_;
    std::vector<int32_t> indexes_;
    std::optional<Items> oldValue_;
};

}  // namespace Tessera
