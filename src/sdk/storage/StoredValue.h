#pragma once
// One value of a memory store: a plain value with its exact type, an object reference, or null.

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Tessera {

template <class T>
concept SharedReference = requires { typename T::element_type; } &&
                          std::same_as<T, std::shared_ptr<typename T::element_type>>;

/// Copying shares the value: it never copies the stored object, so no caller code runs while a store
/// hands an entry out under its lock.
class StoredValue {
public:
    StoredValue() = default;  // null

    /// A plain value keeps its exact type; a shared_ptr is an object reference (null when empty);
    /// nullptr is null; a C string or string_view is stored as std::string.
    template <class T>
    static StoredValue Of(T value);

    bool IsNull() const { return holder_ == nullptr; }

    /// The value as T, or nothing when it is not one. A plain T must be the stored type exactly (an int
    /// is no int64_t). A shared_ptr<T> reads a reference stored as T or as a class derived from T, and
    /// reads null as an empty pointer.
    template <class T>
    std::optional<T> As() const;

private:
    struct Holder {
        virtual ~Holder() = default;
    };
    template <class T>
    struct PlainHolder final : Holder {
        explicit PlainHolder(T v) : value(std::move(v)) {}
        T value;
    };
    struct ReferenceHolderBase : Holder {
        virtual void ThrowPointer() const = 0;
        virtual std::shared_ptr<const void> Owner() const = 0;
    };
    template <class U>
    struct ReferenceHolder final : ReferenceHolderBase {
        explicit ReferenceHolder(std::shared_ptr<U> p) : pointer(std::move(p)) {}
        void ThrowPointer() const override { throw pointer.get(); }
        std::shared_ptr<const void> Owner() const override { return pointer; }
        std::shared_ptr<U> pointer;
    };

    explicit StoredValue(std::shared_ptr<const Holder> holder) : holder_(std::move(holder)) {}

    std::shared_ptr<const Holder> holder_;
};

template <class T>
StoredValue StoredValue::Of(T value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (SharedReference<T>) {
        if (!value) return {};
        return StoredValue(std::make_shared<const ReferenceHolder<typename T::element_type>>(std::move(value)));
    } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value ? Of(std::string(value)) : StoredValue{};
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return Of(std::string(value));
    } else {
        return StoredValue(std::make_shared<const PlainHolder<T>>(std::move(value)));
    }
}

template <class T>
std::optional<T> StoredValue::As() const {
    if constexpr (SharedReference<T>) {
        using Element = typename T::element_type;
        if (!holder_) return T{};
        if (auto* exact = dynamic_cast<const ReferenceHolder<Element>*>(holder_.get())) return exact->pointer;
        auto* reference = dynamic_cast<const ReferenceHolderBase*>(holder_.get());
        if (!reference) return std::nullopt;
        // A thrown U* is caught as Element* exactly when Element is U or an unambiguous public base of U:
        // the base-class read without a common root class for everything that may be stored.
        try {
            reference->ThrowPointer();
        } catch (Element* pointer) {
            return T(reference->Owner(), pointer);
        } catch (...) {
        }
        return std::nullopt;
    } else {
        if (auto* plain = dynamic_cast<const PlainHolder<T>*>(holder_.get())) return plain->value;
        return std::nullopt;
    }
}

}  // namespace Tessera
