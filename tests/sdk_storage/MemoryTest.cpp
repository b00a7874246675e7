// Entry handling of the plain and the concurrent store.

#include "sdk_storage/StoreKinds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace Tessera;

struct MemoryRecord {
    virtual ~MemoryRecord() = default;
};
struct Invoice : MemoryRecord {};

class MemoryTest : public testing::TestWithParam<StoreKind> {};

TEST_P(MemoryTest, SetTwiceKeepsOnlyTheSecondValue) {
    auto memory = GetParam().make({});
    memory->Set<int32_t>("key", 1);
    memory->Set("key", "two");
    EXPECT_EQ(memory->Get<std::string>("key"), "two");
    int32_t number = 0;
    EXPECT_FALSE(memory->TryGet("key", number));
}

TEST_P(MemoryTest, GetWithoutDefaultOfAnAbsentKeyGivesTheZeroValue) {
    auto memory = GetParam().make({});
    EXPECT_EQ(memory->Get<int32_t>("absent"), 0);
    EXPECT_FALSE(memory->Get<bool>("absent"));
    EXPECT_EQ(memory->Get<std::shared_ptr<MemoryRecord>>("absent"), nullptr);
}

TEST_P(MemoryTest, RemoveAndRemoveAllDropEntriesAndIgnoreAbsentOnes) {
    auto memory = GetParam().make({});
    memory->Remove("absent");
    memory->RemoveAll();
    memory->Set<int32_t>("a", 1);
    memory->Set<int32_t>("b", 2);
    memory->Remove("a");
    EXPECT_FALSE(memory->ContainsKey("a"));
    EXPECT_TRUE(memory->Contains("b"));
    memory->RemoveAll();
    EXPECT_FALSE(memory->ContainsKey("b"));
}

TEST_P(MemoryTest, StoredObjectsAreSharedNotCopied) {
    auto memory = GetParam().make({});
    auto invoice = std::make_shared<Invoice>();
    memory->Set("key", invoice);
    EXPECT_EQ(memory->Get<std::shared_ptr<Invoice>>("key"), invoice);
    EXPECT_EQ(memory->Get<std::shared_ptr<MemoryRecord>>("key").get(), invoice.get());
}

TEST_P(MemoryTest, KeysAreExactText) {
    auto memory = GetParam().make({});
    memory->Set<int32_t>("Key", 1);
    EXPECT_FALSE(memory->ContainsKey("key"));
}

TEST_P(MemoryTest, AdoptsTheEntriesOfAGivenMap) {
    MemoryMap dict;
    dict.emplace("key", StoredValue::Of<int32_t>(3));
    const auto memory = GetParam().make(std::move(dict));
    EXPECT_EQ(memory->Get<int32_t>("key"), 3);
}

INSTANTIATE_TEST_SUITE_P(Stores, MemoryTest, testing::ValuesIn(StoreKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
