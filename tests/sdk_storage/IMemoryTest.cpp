// The exact-type read rule of every typed store.

#include "sdk_storage/StoreKinds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace {

using namespace Tessera;

struct Greeter {
    virtual ~Greeter() = default;
    virtual std::string Greet() const = 0;
};
struct Record : Greeter {
    std::string Greet() const override { return "hello"; }
};
struct Unrelated {};

/// What a read of one stored entry shows.
struct ReadOutcome {
    bool contains;
    bool containsKey;
    std::string get;  // Get with a default, or "cast error"
    bool tryGet;
    std::string tryGetValue;
};

template <class T>
std::string Show(const T& value) {
    if constexpr (SharedReference<T>) return value ? "object" : "null";
    else if constexpr (std::is_same_v<T, std::string>) return value;
    else return std::to_string(value);
}

template <class T>
ReadOutcome ReadAs(const IMemory& memory, T defaultValue) {
    ReadOutcome outcome{memory.Contains("key"), memory.ContainsKey("key"), "", false, ""};
    try {
        outcome.get = Show(memory.Get<T>("key", defaultValue));
    } catch (const InvalidCastException&) {
        outcome.get = "cast error";
    }
    T value = defaultValue;
    outcome.tryGet = memory.TryGet<T>("key", value);
    outcome.tryGetValue = Show(value);
    return outcome;
}

struct ReadCase {
    const char* name;
    std::function<void(IMemory&)> store;
    std::function<ReadOutcome(const IMemory&)> read;
    ReadOutcome expected;
};

const ReadCase ReadCases[] = {
    {"NothingAsInt", [](IMemory&) {}, [](const IMemory& m) { return ReadAs<int32_t>(m, 7); },
     {false, false, "7", false, "0"}},
    {"IntAsInt", [](IMemory& m) { m.Set<int32_t>("key", 5); }, [](const IMemory& m) { return ReadAs<int32_t>(m, 7); },
     {true, true, "5", true, "5"}},
    {"IntAsLong", [](IMemory& m) { m.Set<int32_t>("key", 5); }, [](const IMemory& m) { return ReadAs<int64_t>(m, 7); },
     {true, true, "cast error", false, "0"}},
    {"IntAsUnsigned", [](IMemory& m) { m.Set<int32_t>("key", 5); }, [](const IMemory& m) { return ReadAs<uint32_t>(m, 7); },
     {true, true, "cast error", false, "0"}},
    {"IntAsShort", [](IMemory& m) { m.Set<int32_t>("key", 5); }, [](const IMemory& m) { return ReadAs<int16_t>(m, 7); },
     {true, true, "cast error", false, "0"}},
    {"IntAsFloat", [](IMemory& m) { m.Set<int32_t>("key", 5); }, [](const IMemory& m) { return ReadAs<float>(m, 7); },
     {true, true, "cast error", false, "0.000000"}},
    {"FloatAsDouble", [](IMemory& m) { m.Set(std::string("key"), 1.5f); }, [](const IMemory& m) { return ReadAs<double>(m, 7); },
     {true, true, "cast error", false, "0.000000"}},
    {"TextAsText", [](IMemory& m) { m.Set("key", "abc"); }, [](const IMemory& m) { return ReadAs<std::string>(m, "d"); },
     {true, true, "abc", true, "abc"}},
    {"NullAsObject", [](IMemory& m) { m.Set("key", nullptr); },
     [](const IMemory& m) { return ReadAs<std::shared_ptr<Record>>(m, std::make_shared<Record>()); },
     {false, true, "object", true, "null"}},
    {"NullAsInt", [](IMemory& m) { m.Set("key", nullptr); }, [](const IMemory& m) { return ReadAs<int32_t>(m, 7); },
     {false, true, "7", false, "0"}},
    {"EmptyPointerIsNull", [](IMemory& m) { m.Set("key", std::shared_ptr<Record>()); },
     [](const IMemory& m) { return ReadAs<std::shared_ptr<Record>>(m, nullptr); }, {false, true, "null", true, "null"}},
    {"ObjectAsItsInterface", [](IMemory& m) { m.Set("key", std::make_shared<Record>()); },
     [](const IMemory& m) { return ReadAs<std::shared_ptr<const Greeter>>(m, nullptr); }, {true, true, "object", true, "object"}},
    {"ObjectAsUnrelatedClass", [](IMemory& m) { m.Set("key", std::make_shared<Record>()); },
     [](const IMemory& m) { return ReadAs<std::shared_ptr<Unrelated>>(m, nullptr); }, {true, true, "cast error", false, "null"}},
    {"ObjectAsPlainValue", [](IMemory& m) { m.Set("key", std::make_shared<int32_t>(5)); },
     [](const IMemory& m) { return ReadAs<int32_t>(m, 7); }, {true, true, "cast error", false, "0"}},
    {"PlainValueAsObject", [](IMemory& m) { m.Set<int32_t>("key", 5); },
     [](const IMemory& m) { return ReadAs<std::shared_ptr<int32_t>>(m, nullptr); }, {true, true, "cast error", false, "null"}},
};

class IMemoryTest : public testing::TestWithParam<std::tuple<StoreKind, ReadCase>> {};

TEST_P(IMemoryTest, FollowTheExactTypeRule) {
    const auto& [kind, readCase] = GetParam();
    auto memory = kind.make({});
    readCase.store(*memory);
    const ReadOutcome outcome = readCase.read(*memory);
    EXPECT_EQ(outcome.contains, readCase.expected.contains);
    EXPECT_EQ(outcome.containsKey, readCase.expected.containsKey);
    EXPECT_EQ(outcome.get, readCase.expected.get);
    EXPECT_EQ(outcome.tryGet, readCase.expected.tryGet);
    EXPECT_EQ(outcome.tryGetValue, readCase.expected.tryGetValue);
}

INSTANTIATE_TEST_SUITE_P(Stores, IMemoryTest, testing::Combine(testing::ValuesIn(StoreKinds), testing::ValuesIn(ReadCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
