#pragma once
// What every tuple answers whatever its item types: count, text, equality, hash and ordering.

#include <cstdint>
#include <string>

namespace Tessera {

class ITuple {
public:
    virtual ~ITuple() = default;

    /// The item count; a nested rest tuple counts all its items.
    virtual int32_t Size() const = 0;
    /// The items' text without the surrounding parentheses; a rest tuple's items follow flat.
    virtual std::string ItemsToString() const = 0;
    virtual std::string ToString() const = 0;
    /// False for null and for a tuple of another class, even with equal items.
    virtual bool Equals(const ITuple* that) const = 0;
    virtual int32_t GetHashCode() const = 0;
    /// 1 for null and for a tuple of another class; otherwise the first non-zero item comparison.
    virtual int32_t CompareTo(const ITuple* that) const = 0;

protected:
    ITuple() = default;
    ITuple(const ITuple&) = default;
    ITuple& operator=(const ITuple&) = default;
};

}  // namespace Tessera
