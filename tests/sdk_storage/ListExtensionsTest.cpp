// Callback helpers over lists.

#include "sdk/storage/ListExtensions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Tessera::Extensions::ListExtensions;

const auto IsEven = [](int value) { return value % 2 == 0; };

TEST(ListExtensionsTest, AnEmptyListNeverCallsThePredicate) {
    const std::vector<int> empty;
    int calls = 0;
    const auto counting = [&](int) { return ++calls > 0; };
    EXPECT_TRUE(ListExtensions::IsEmpty(empty));
    EXPECT_EQ(ListExtensions::CountBy(empty, counting), 0);
    EXPECT_TRUE(ListExtensions::FindAllIndex(empty, counting).empty());
    EXPECT_TRUE(ListExtensions::Filter(empty, counting).empty());
    EXPECT_EQ(calls, 0);
}

TEST(ListExtensionsTest, SearchesAndFiltersInOrder) {
    const std::vector<int> list{1, 2, 3, 4, 6};
    EXPECT_FALSE(ListExtensions::IsEmpty(list));
    EXPECT_EQ(ListExtensions::CountBy(list, IsEven), 3);
    EXPECT_EQ(ListExtensions::FindAllIndex(list, IsEven), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(ListExtensions::Filter(list, IsEven), (std::vector<int>{2, 4, 6}));
    EXPECT_EQ(ListExtensions::Reject(list, IsEven), (std::vector<int>{1, 3}));
    const auto found = ListExtensions::FindAllIndexAndItem(list, [](int v) { return v > 3; });
    EXPECT_EQ(found.Item1(), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(found.Item2(), (std::vector<int>{4, 6}));
}

TEST(ListExtensionsTest, ContainsStopsAtTheFirstMatch) {
    const std::vector<int> list{1, 2, 4};
    int calls = 0;
    EXPECT_TRUE(ListExtensions::Contains(list, [&](int v) { return ++calls, IsEven(v); }));
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(ListExtensions::Contains(list, [](int v) { return v > 9; }));
}

TEST(ListExtensionsTest, NoMatchGivesAPairOfEmptyLists) {
    const auto found = ListExtensions::FindAllIndexAndItem(std::vector<int>{1, 3}, IsEven);
    EXPECT_TRUE(found.Item1().empty());
    EXPECT_TRUE(found.Item2().empty());
}

TEST(ListExtensionsTest, RejectNullKeepsThePresentItems) {
    const auto a = std::make_shared<int>(1);
    const auto b = std::make_shared<int>(2);
    EXPECT_EQ(ListExtensions::RejectNull(std::vector<std::shared_ptr<int>>{a, nullptr, b}),
              (std::vector<std::shared_ptr<int>>{a, b}));
    EXPECT_EQ(ListExtensions::RejectNull(std::vector<std::optional<int>>{1, std::nullopt}), (std::vector<std::optional<int>>{1}));
}

TEST(ListExtensionsTest, MapAndFlatMapTakeTheItemOrItsPosition) {
    const std::vector<std::string> list{"a", "bc"};
    EXPECT_EQ(ListExtensions::Map(list, [](const std::string& s) { return s.size(); }), (std::vector<std::size_t>{1, 2}));
    EXPECT_EQ(ListExtensions::Map(list, [](int32_t i, const std::string& s) { return std::to_string(i) + s; }),
              (std::vector<std::string>{"0a", "1bc"}));
    EXPECT_EQ(ListExtensions::FlatMap(list, [](const std::string& s) { return std::vector<char>(s.begin(), s.end()); }),
              (std::vector<char>{'a', 'b', 'c'}));
    EXPECT_EQ(ListExtensions::FlatMap(list, [](int32_t i, const std::string&) { return std::vector<int32_t>(i, i); }),
              (std::vector<int32_t>{1}));
    EXPECT_TRUE(ListExtensions::FlatMap(list, [](const std::string&) { return std::vector<int>{}; }).empty());
}

TEST(ListExtensionsTest, AddUniqueAppendsEachItemOnlyOnce) {
    std::vector<std::string> list;
    ListExtensions::AddUnique(list, std::string("a"), std::vector<std::string>{"a", "b"});
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
    std::vector<std::string> single{"a"};
    ListExtensions::AddUnique(single, std::string("a"));
    EXPECT_EQ(single, std::vector<std::string>{"a"});
}

}  // namespace
