// The locked store under readers and writers on two threads.

#include "sdk/storage/ConcurrentMemory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace Tessera;

// Two tests drive one ConcurrentMemory each. The first lets a writer thread count a key upwards
// while the test's thread reads it, collects what it saw in plain locals and asserts after the
// join. The second stores objects whose destructors call back into the store, then replaces,
// removes and clears them.
constexpr int Iterations = 20000;

TEST(ConcurrentMemoryTest, AReaderNeverSeesTheKeyMissingDuringSet) {
    ConcurrentMemory memory;
    memory.Set<int32_t>("key", 0);
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (int32_t i = 1; i <= Iterations; ++i) memory.Set<int32_t>("key", i);
        writing = false;
    });
    int misses = 0;
    int32_t last = 0;
    bool ordered = true;
    // The second condition keeps reading until the writer is done, so a fast reader still overlaps
    // the whole write sequence.
    for (int i = 0; i < Iterations || writing; ++i) {
        int32_t value = -1;
        if (!memory.TryGet("key", value) || !memory.ContainsKey("key")) ++misses;
        // Equal values are allowed, as two reads may fall between the same two writes.
        ordered = ordered && value >= last;
        last = value;
    }
    writer.join();
    EXPECT_EQ(misses, 0);
    EXPECT_TRUE(ordered);
    EXPECT_EQ(memory.Get<int32_t>("key"), Iterations);
}

// A replaced object's destructor runs after the write section, so it may use the store itself.
struct Reentrant {
    Reentrant(ConcurrentMemory& memory, std::shared_ptr<std::optional<bool>> sawOther)
        : memory_(memory), sawOther_(std::move(sawOther)) {}
    ~Reentrant() { *sawOther_ = memory_.Contains("other"); }
    ConcurrentMemory& memory_;
    std::shared_ptr<std::optional<bool>> sawOther_;
};

TEST(ConcurrentMemoryTest, ReleasesReplacedAndRemovedObjectsOutsideTheLock) {
    ConcurrentMemory memory;
    memory.Set<int32_t>("other", 1);
    auto sawOther = std::make_shared<std::optional<bool>>();

    memory.Set("key", std::make_shared<Reentrant>(memory, sawOther));
    memory.Set<int32_t>("key", 2);
    EXPECT_EQ(*sawOther, std::optional<bool>(true));

    // Emptied so that the true left by the previous step can't satisfy the next check.
    sawOther->reset();
    memory.Set("key", std::make_shared<Reentrant>(memory, sawOther));
    memory.Remove("key");
    EXPECT_EQ(*sawOther, std::optional<bool>(true));

    sawOther->reset();
    memory.Set("key", std::make_shared<Reentrant>(memory, sawOther));
    memory.RemoveAll();
    EXPECT_EQ(*sawOther, std::optional<bool>(false));  // ran after every entry, "other" too, was gone
}

}  // namespace
