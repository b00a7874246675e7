/*
 * A test can loop over StoreKinds and have make build either store, behind IMemory, from a
 * starting map that is moved in; name tells the runs apart.
 */
#pragma once
// The two typed stores, for tests that hold for both.

#include "sdk/storage/ConcurrentMemory.h"
#include "sdk/storage/Memory.h"

#include <functional>
#include <memory>

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<Tessera::IMemory>(Tessera::MemoryMap)> make;
};

inline const StoreKind StoreKinds[] = {
    {"Memory", [](Tessera::MemoryMap dict) { return std::make_unique<Tessera::Memory>(std::move(dict)); }},
    {"ConcurrentMemory", [](Tessera::MemoryMap dict) { return std::make_unique<Tessera::ConcurrentMemory>(std::move(dict)); }},
};
