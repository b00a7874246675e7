#pragma once
// The function and action forms of the observables' updaters and editors: an action that takes its
// argument by reference and returns nothing stands for the function that runs it and returns the
// argument. nullptr, a null pointer and an empty std::function are absent.

#include "sdk/storage/ArgumentNullException.h"

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Tessera {

class Callables {
public:
    template <class F>
    static bool IsAbsent(const F& callable) {
        if constexpr (std::is_null_pointer_v<F>) return true;
        else if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>) return callable == nullptr;
        else if constexpr (IsFunction<F>::value) return !callable;
        else return false;
    }

    /// Throws ArgumentNullException naming name when callable is absent.
    template <class F>
    static void Require(const F& callable, const char* name) {
        if (IsAbsent(callable)) throw ArgumentNullException(name);
    }

    /// updater as a function from the old value to the new one.
    template <class T, class F>
    static std::function<T(T)> AsUpdater(F updater, const char* name) {
        Require(updater, name);
        if constexpr (std::is_null_pointer_v<F>) {
            return {};
        } else if constexpr (IsAction<F, T>) {
            return [updater = std::move(updater)](T value) mutable {
                std::invoke(updater, value);
                return value;
            };
        } else {
            return [updater = std::move(updater)](T value) mutable -> T { return std::invoke(updater, std::move(value)); };
        }
    }

    /// editor as a function from a copy of the contents to the new contents; nothing when a function
    /// editor answered an empty optional.
    template <class C, class F>
    static std::function<std::optional<C>(C)> AsEditor(F editor, const char* name) {
        Require(editor, name);
        if constexpr (std::is_null_pointer_v<F>) {
            return {};
        } else if constexpr (IsAction<F, C>) {
            return [editor = std::move(editor)](C contents) mutable -> std::optional<C> {
                std::invoke(editor, contents);
                return contents;
            };
        } else {
            return [editor = std::move(editor)](C contents) mutable -> std::optional<C> {
                return std::invoke(editor, std::move(contents));
            };
        }
    }

    /// Takes its argument by reference and returns nothing.
    template <class F, class T>
    static constexpr bool IsAction = std::is_invocable_v<F&, T&> && std::is_void_v<std::invoke_result_t<F&, T&>>;

private:
    template <class F>
    struct IsFunction : std::false_type {};
    template <class R, class... A>
    struct IsFunction<std::function<R(A...)>> : std::true_type {};
};

}  // namespace Tessera
