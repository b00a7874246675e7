/*
 * Stores bare return addresses at capture and looks up symbols only in ToString, which returns an
 * empty text when that lookup fails.
 */
#include "sdk/core/StackTrace.h"

#include <execinfo.h>

#include <cstdlib>

namespace Tessera {

namespace {

constexpr int MaxFrames = 64;

}  // namespace

StackTrace StackTrace::Capture() {
    void* frames[MaxFrames];
    const int count = backtrace(frames, MaxFrames);
    StackTrace trace;
    // Entry 0 is Capture itself, so at most 63 frames remain.
    if (count > 1) trace.frames_.assign(frames + 1, frames + count);
    return trace;
}

std::string StackTrace::ToString() const {
    if (frames_.empty()) return {};
    char** symbols = backtrace_symbols(frames_.data(), static_cast<int>(frames_.size()));
    if (!symbols) return {};
    std::string text;
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        if (i > 0) text += '\n';
        text += "  at ";
        text += symbols[i];
    }
    // One block holds the array and its strings, so one free releases both.
    std::free(symbols);
    return text;
}

}  // namespace Tessera
