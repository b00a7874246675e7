// Tuples compare, hash, order and print item by item.

#include "sdk/storage/Tuple.h"

#include "sdk/storage/TupleExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace {

using namespace Tessera;
using Tessera::Extensions::TupleExtensions;

// The numbers follow (a * 33) ^ b in 32-bit arithmetic: for 1 and 2, 33 ^ 2 = 35. Four items are
// paired first, into 35 and 99 ^ 4 = 103; then 35 * 33 = 1155 and 1155 ^ 103 = 1252.
TEST(TupleTest, HashesCombineIntegerItemsThatHashToThemselves) {
    EXPECT_EQ(Tuple<>::Create(7).GetHashCode(), 7);
    EXPECT_EQ(Tuple<>::Create(1, 2).GetHashCode(), 35);
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4).GetHashCode(), 1252);
    // INT_MAX * 33 does not fit in 32 bits and has to wrap: 32 * INT_MAX leaves -32, and adding
    // INT_MAX gives INT_MAX - 32.
    EXPECT_EQ(Tuple<>::CombineHashCodes(INT_MAX, 0), INT_MAX - 32);
}

struct CombineCase {
    int32_t hash;
    int32_t expected;
};

TEST(TupleTest, CombineHashCodesPairsUpToFourThenTheRest) {
    const auto c = [](int32_t a, int32_t b) { return Tuple<>::CombineHashCodes(a, b); };
    // The first four items fold as two pairs, and what follows is folded on its own before it
    // joins them. In the last case the nested tuple (8, 9) enters as a single eighth value, its
    // own hash.
    const int32_t c4 = c(c(1, 2), c(3, 4));
    const CombineCase cases[] = {
        {Tuple<>::CombineHashCodes(1, 2, 3), c(c(1, 2), 3)},
        {Tuple<>::CombineHashCodes(1, 2, 3, 4, 5), c(c4, 5)},
        {Tuple<>::CombineHashCodes(1, 2, 3, 4, 5, 6), c(c4, c(5, 6))},
        {Tuple<>::CombineHashCodes(1, 2, 3, 4, 5, 6, 7), c(c4, c(c(5, 6), 7))},
        {Tuple<>::CombineHashCodes(1, 2, 3, 4, 5, 6, 7, 8), c(c4, c(c(5, 6), c(7, 8)))},
        {Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, Tuple<>::Create(8, 9)).GetHashCode(),
         Tuple<>::CombineHashCodes(1, 2, 3, 4, 5, 6, 7, c(8, 9))},
    };
    for (const CombineCase& combined : cases) EXPECT_EQ(combined.hash, combined.expected);
}

TEST(TupleTest, PrintsItemsInParentheses) {
    EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4).ToString(), "(1, 2, 3, 4)");
    // An empty text prints as nothing but keeps its separator. The null pointer in the next check
    // prints the same way.
    EXPECT_EQ(Tuple<>::Create(true, std::string()).ToString(), "(True, )");
    EXPECT_EQ(Tuple<>::Create(false, std::shared_ptr<std::string>()).ToString(), "(False, )");
    EXPECT_EQ(Tuple<>::Create(1, Tuple<>::Create(2, 3)).ToString(), "(1, (2, 3))");
    EXPECT_EQ(Tuple<>::Create(1, 2).ItemsToString(), "1, 2");
}

TEST(TupleTest, AnEightItemTuplePrintsCountsAndUnpacksThroughItsRest) {
    const auto tuple = Tuple<>::Create(1, 2, 3, 4, 5, 6, 7, Tuple<>::Create(8, 9));
    EXPECT_EQ(tuple.ToString(), "(1, 2, 3, 4, 5, 6, 7, 8, 9)");
    // The nested tuple is passed as one eighth argument, yet its items count singly: 7 + 2 = 9.
    EXPECT_EQ(tuple.Size(), 9);
    EXPECT_EQ(tuple.Rest().Item2(), 9);
    const int32_t sum = TupleExtensions::Unpack(tuple, [](int a, int b, int c, int d, int e, int f, int g, const auto& rest) {
        // The factor 100 makes the eighth item visible in the sum: 1 to 7 add up to 28, and rest's
        // first item adds 8 * 100.
        return a + b + c + d + e + f + g + rest.Item1() * 100;
    });
    EXPECT_EQ(sum, 28 + 800);
}

TEST(TupleTest, ComparesItemByItemWithinOneClass) {
    const auto low = Tuple<>::Create(1, 2, 3, 4);
    // The third item decides, 3 against 4. The fourth, 4 against 0, would give the opposite answer
    // if it were reached.
    const auto high = Tuple<>::Create(1, 2, 4, 0);
    EXPECT_LT(low.CompareTo(&high), 0);
    EXPECT_GT(high.CompareTo(&low), 0);
    EXPECT_FALSE(low.Equals(&high));
    const auto same = Tuple<>::Create(1, 2, 3, 4);
    EXPECT_TRUE(low.Equals(&same));
    EXPECT_EQ(low.CompareTo(&same), 0);
    EXPECT_EQ(low.GetHashCode(), same.GetHashCode());
}

TEST(TupleTest, NullAndOtherClassesAreUnequalAndSortFirst) {
    const auto pair = Tuple<>::Create(1, 2);
    const auto triple = Tuple<>::Create(1, 2, 3);
    const auto texts = Tuple<>::Create(std::string("1"), std::string("2"));
    // Null, a tuple of another length and one of equal length with other item types get the same
    // answer: unequal, with pair sorting after them.
    for (const ITuple* other : {static_cast<const ITuple*>(nullptr), static_cast<const ITuple*>(&triple),
                                static_cast<const ITuple*>(&texts)}) {
        EXPECT_FALSE(pair.Equals(other));
        EXPECT_EQ(pair.CompareTo(other), 1);
    }
}

TEST(TupleTest, MissingItemsEqualEachOtherAndSortBeforePresentOnes) {
    const auto missing = Tuple<>::Create(std::shared_ptr<int32_t>());
    const auto present = Tuple<>::Create(std::make_shared<int32_t>(1));
    const auto alsoMissing = Tuple<>::Create(std::shared_ptr<int32_t>());
    EXPECT_TRUE(missing.Equals(&alsoMissing));
    EXPECT_EQ(missing.GetHashCode(), 0);
    EXPECT_EQ(missing.CompareTo(&present), -1);
    EXPECT_EQ(present.CompareTo(&missing), 1);
}

TEST(TupleTest, UnpackCallsTheFunctionOnceAndReturnsItsResult) {
    int calls = 0;
    const auto pair = Tuple<>::Create(false, std::string("billing is not supported"));
    const bool supported = TupleExtensions::Unpack(pair, [&](bool flag, const std::string&) {
        ++calls;
        return flag;
    });
    EXPECT_FALSE(supported);
    EXPECT_EQ(calls, 1);
}

TEST(TupleTest, CStringItemsAreHeldAsText) {
    // The literal has to become a std::string on creation. Held as a pointer, it would make pair
    // another class than same, and the two would be unequal.
    const auto pair = Tuple<>::Create(false, "message");
    const std::string text = "message";
    EXPECT_EQ(pair.Item2(), text);
    const auto same = Tuple<>::Create(false, text);
    EXPECT_TRUE(pair.Equals(&same));
}

}  // namespace
