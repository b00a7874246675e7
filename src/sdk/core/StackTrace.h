#pragma once
// The calling thread's stack, captured cheaply as return addresses and rendered as text on demand.

#include <string>
#include <vector>

namespace Tessera {

class StackTrace {
public:
    /// The caller's frames, innermost first, without this constructor's own.
    static StackTrace Capture();

    bool Empty() const { return frames_.empty(); }
    std::size_t FrameCount() const { return frames_.size(); }
    /// One line per frame; symbol names need the executable linked with -rdynamic.
    std::string ToString() const;

private:
    std::vector<void*> frames_;
};

}  // namespace Tessera
