#pragma once
// A value object that can give an independent copy of itself; the observables copy such values for
// their old-value snapshots and updater inputs.

#include <memory>

namespace Tessera {

class ICloneable {
public:
    virtual ~ICloneable() = default;
    /// A new object of the same class.
    virtual std::shared_ptr<ICloneable> Clone() const = 0;
};

}  // namespace Tessera
