#pragma once
// The change record of a bindable object: the kind, and the value before and after.

#include <cstdint>
#include <utility>

namespace Tessera {

enum class PropertyChangedEventKind : int32_t { ForceUpdate = 0, Update = 1 };

template <class T>
class PropertyChangedEventArgs {
public:
    /// Old and new value are both value.
    static PropertyChangedEventArgs ForceUpdate(T value) { return {PropertyChangedEventKind::ForceUpdate, value, value}; }
    static PropertyChangedEventArgs Update(T oldValue, T newValue) {
        return {PropertyChangedEventKind::Update, std::move(oldValue), std::move(newValue)};
    }

    PropertyChangedEventKind Kind() const { return kind_; }
    const T& OldValue() const { return oldValue_; }
    const T& NewValue() const { return newValue_; }

private:
    PropertyChangedEventArgs(PropertyChangedEventKind kind, T oldValue, T newValue)
        : kind_(kind), oldValue_(std::move(oldValue)), newValue_(std::move(newValue)) {}

    PropertyChangedEventKind kind_;
    T oldValue_;
    T newValue_;
};

}  // namespace Tessera
