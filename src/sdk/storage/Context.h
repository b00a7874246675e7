#pragma once
// The base of the SDK's asynchronous operations: an id from a process-wide counter and an Execute.

#include <cstdint>

namespace Tessera {

class Context {
public:
    virtual ~Context() = default;

    int32_t Id() const { return id_; }
    /// Contexts of any class with the same id are equal.
    bool Equals(const Context* that) const { return that && that->id_ == id_; }
    int32_t GetHashCode() const { return id_; }
    friend bool operator==(const Context& a, const Context& b) { return a.id_ == b.id_; }

    virtual void Execute() = 0;

protected:
    /// Takes the next value of the counter; the first context gets 1.
    Context();
    explicit Context(int32_t id) : id_(id) {}
    Context(const Context&) = default;
    Context& operator=(const Context&) = default;

private:
    int32_t id_;
};

}  // namespace Tessera
