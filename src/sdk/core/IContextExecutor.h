#pragma once
// The back-end that runs contexts of one kind, one at a time.

#include <memory>

namespace Tessera {

template <class T>
class IContextExecutor {
public:
    virtual ~IContextExecutor() = default;
    /// Whether the context can start now: true exactly when no context of this kind is in progress.
    virtual bool CanExecute(const T& context) = 0;
    virtual void Execute(std::shared_ptr<T> context) = 0;
};

}  // namespace Tessera
