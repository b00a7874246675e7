#pragma once
// Copies of observable contents: values held by shared_ptr to an ICloneable are cloned, plain values are
// copied anyway, every other pointer is shared.

#include "sdk/storage/ICloneable.h"
#include "sdk/storage/InvalidCastException.h"
#include "sdk/storage/StoredValue.h"

#include <memory>
#include <type_traits>

namespace Tessera {

/// Only a reference to a polymorphic class can point to an ICloneable.
template <class T>
concept MayBeCloneable = SharedReference<T> && std::is_polymorphic_v<typename T::element_type>;

class Cloneables {
public:
    template <class T>
    static bool IsCloneable(const T& value) {
        if constexpr (MayBeCloneable<T>) return dynamic_cast<const ICloneable*>(value.get()) != nullptr;
        else return false;
    }

    /// A clone of a cloneable value, the value itself otherwise.
    template <class T>
    static T CloneIfCloneable(const T& value) {
        return IsCloneable(value) ? Clone(value) : value;
    }

    /// A clone of value, which must be cloneable (InvalidCastException otherwise). A null stays null.
    template <class T>
    static T Clone(const T& value) {
        if constexpr (MayBeCloneable<T>) {
            if (!value) return value;
            const auto* cloneable = dynamic_cast<const ICloneable*>(value.get());
            if (!cloneable) throw InvalidCastException();
            auto copy = std::dynamic_pointer_cast<typename T::element_type>(cloneable->Clone());
            if (!copy) throw InvalidCastException();
            return copy;
        } else if constexpr (SharedReference<T>) {
            if (!value) return value;
            throw InvalidCastException();
        } else {
            return value;
        }
    }
};

}  // namespace Tessera
