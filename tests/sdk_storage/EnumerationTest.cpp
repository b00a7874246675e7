// Class-based enumerations: lookups over the declared members, equality by value and class.

#include "sdk/storage/Enumeration.h"

#include "sdk/storage/ApplicationCache.h"
#include "sdk/storage/TypedEnumeration.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

namespace StorageTest {

using Tessera::Enumeration;

// Small enumeration classes list their static members through DeclaredMembers, and the tests check
// the lookups, comparisons and lists that the Enumeration base builds from them. The classes
// differ in what they stress: a default member, a repeated value, inherited members, members made
// at run time and string values. The fixture resets ApplicationCache before and after each test,
// because the lists are kept there and would otherwise carry over. Strict lookups report failure
// by exception, which FailureOf turns into a text to compare.
class Gender final : public Enumeration<> {
public:
    // Defined after the class, since a static member of the class's own type can't be initialized
    // while that type is incomplete.
    static const Gender Male;
    static const Gender Female;
    static const Gender Neuter;
    static std::vector<const Gender*> DeclaredMembers() { return {&Male, &Female, &Neuter}; }

private:
    using Enumeration::Enumeration;
};
// The third argument marks the default, which a failed lookup returns unless the caller passes a
// fallback.
inline const Gender Gender::Male{1, "Male", true};
inline const Gender Gender::Female{2, "Female"};
inline const Gender Gender::Neuter{3, "Neuter"};

/// No default member; two members share a value.
class Level : public Enumeration<> {
public:
    static const Level Low;
    static const Level High;
    static const Level Top;
    // The order counts: High stands before Top, so a lookup of their common value 2 returns High.
    static std::vector<const Level*> DeclaredMembers() { return {&Low, &High, &Top}; }

protected:
    using Enumeration::Enumeration;
};
inline const Level Level::Low{1, "Low"};
inline const Level Level::High{2, "High"};
inline const Level Level::Top{2, "Top"};

/// Declares no members of its own: the base class's are not its own.
class SubLevel final : public Level {};

/// Combinations are members made at run time, not declared.
class NotificationKind final : public Enumeration<> {
public:
    static const NotificationKind Badge;
    static const NotificationKind Sound;
    static const NotificationKind Both;
    static std::vector<const NotificationKind*> DeclaredMembers() { return {&Badge, &Sound, &Both}; }
    // Joins the values bitwise: Badge 1 | Sound 2 gives 3, the value of Both. The result is a
    // separate object with a fixed name and does not show up in All.
    NotificationKind operator|(const NotificationKind& other) const { return {Value() | other.Value(), "NotificationType"}; }

private:
    using Enumeration::Enumeration;
};
inline const NotificationKind NotificationKind::Badge{1, "Badge"};
inline const NotificationKind NotificationKind::Sound{2, "Sound"};
inline const NotificationKind NotificationKind::Both{3, "Both"};

// Looked up by string, yet the integer Value() of Enumeration<> is still there and serves as the
// hash code.
class Color final : public Enumeration<std::string> {
public:
    static const Color Red;
    static const Color Blue;
    static std::vector<const Color*> DeclaredMembers() { return {&Red, &Blue}; }

private:
    using Enumeration::Enumeration;
};
inline const Color Color::Red{"red", "Red", true};
inline const Color Color::Blue{"blue", "Blue"};

}  // namespace StorageTest

namespace {

using namespace StorageTest;
using Tessera::ApplicationCache;

class EnumerationTest : public testing::Test {
protected:
    void SetUp() override { ApplicationCache::Reset(); }
    void TearDown() override { ApplicationCache::Reset(); }
};

// Gives the message of the std::invalid_argument that the lookup throws, or "none" if it returns.
// An exception of another type passes through and fails the test.
std::string FailureOf(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const std::invalid_argument& failure) {
        return failure.what();
    }
    return "none";
}

TEST_F(EnumerationTest, ValueLookupsFallBackToTheDefault) {
    EXPECT_EQ(Enumeration<>::FromValue<Gender>(2), &Gender::Female);
    EXPECT_EQ(Enumeration<>::FromValue<Gender>(9), &Gender::Male);
    // An explicit fallback takes precedence over the default member Male.
    EXPECT_EQ(Enumeration<>::FromValue<Gender>(9, &Gender::Neuter), &Gender::Neuter);
    EXPECT_EQ(&Enumeration<>::FromValueStrictly<Gender>(3), &Gender::Neuter);
    EXPECT_EQ(FailureOf([] { Enumeration<>::FromValueStrictly<Gender>(9); }),
              "Failed to parse StorageTest::Gender. The value was 9");
}

TEST_F(EnumerationTest, NameLookupsAreCaseSensitive) {
    EXPECT_EQ(&Enumeration<>::FromNameStrictly<Gender>("Male"), &Gender::Male);
    EXPECT_EQ(FailureOf([] { Enumeration<>::FromNameStrictly<Gender>("male"); }),
              "Failed to parse StorageTest::Gender. The name was male");
    // "female" matches no name because of its case, so the result is the default Male and not
    // Female.
    EXPECT_EQ(Enumeration<>::FromName<Gender>("female"), &Gender::Male);
    EXPECT_EQ(Enumeration<>::FromName<Gender>("Female", nullptr), &Gender::Female);
}

TEST_F(EnumerationTest, AClassWithoutADefaultGivesNoneOnEveryCall) {
    EXPECT_EQ(Enumeration<>::FromValue<Level>(7), nullptr);
    // The repeated call checks that a missing default gives the same answer once the first lookup
    // has run.
    EXPECT_EQ(Enumeration<>::FromValue<Level>(7), nullptr);
}

TEST_F(EnumerationTest, TheFirstDeclaredOfTwoEqualValuesIsFound) {
    EXPECT_EQ(Enumeration<>::FromValue<Level>(2), &Level::High);
}

TEST_F(EnumerationTest, AllListsTheClassesOwnMembersInOrderAsOneList) {
    const auto all = Enumeration<>::All<Gender>();
    EXPECT_EQ(*all, (std::vector<const Gender*>{&Gender::Male, &Gender::Female, &Gender::Neuter}));
    // Compares the handles and not the contents: both calls must return the same list object.
    EXPECT_EQ(Enumeration<>::All<Gender>(), all);
    // SubLevel can reach Level's DeclaredMembers by inheritance, but those members are not of its
    // class.
    EXPECT_TRUE(Enumeration<>::All<SubLevel>()->empty());
}

TEST_F(EnumerationTest, MembersAreEqualByValueAndClassAndOrderedByValue) {
    EXPECT_FALSE(Level::Low.Equals(&NotificationKind::Badge));
    EXPECT_FALSE(NotificationKind::Badge.Equals(&Level::Low));
    // Both values are 1, so CompareTo gives 0 although Equals, which also looks at the class, says
    // false.
    EXPECT_EQ(Level::Low.CompareTo(&NotificationKind::Badge), 0);
    EXPECT_FALSE(Level::Low.Equals(nullptr));
    // Null sorts before a member.
    EXPECT_EQ(Level::Low.CompareTo(nullptr), 1);
    EXPECT_TRUE(Level::Low.Equals(&Level::Low));
    EXPECT_EQ(Level::Low.CompareTo(&Level::Low), 0);
    EXPECT_EQ(Level::Low.CompareTo(&Level::High), -1);
    EXPECT_TRUE(Level::High.Equals(&Level::Top));
    EXPECT_EQ(Level::High.ToString(), "High");
    EXPECT_EQ(static_cast<int32_t>(Level::High), 2);
}

TEST_F(EnumerationTest, AMemberMadeAtRunTimeEqualsTheDeclaredOneOfItsValue) {
    const NotificationKind combined = NotificationKind::Badge | NotificationKind::Sound;
    EXPECT_EQ(combined.Name(), "NotificationType");
    EXPECT_TRUE(combined.Equals(&NotificationKind::Both));
    // Equal members need equal hash codes, or hashed containers would treat them as different.
    EXPECT_EQ(combined.GetHashCode(), NotificationKind::Both.GetHashCode());
    EXPECT_EQ(*Enumeration<>::All<NotificationKind>(),
              (std::vector<const NotificationKind*>{&NotificationKind::Badge, &NotificationKind::Sound, &NotificationKind::Both}));
}

TEST_F(EnumerationTest, IsAnyOfSkipsMissingEntries) {
    EXPECT_TRUE(Gender::Female.IsAnyOf(nullptr, {nullptr, &Gender::Female}));
    EXPECT_FALSE(Gender::Female.IsAnyOf(&Gender::Male));
}

TEST_F(EnumerationTest, OfKeepsFirstOccurrencesInOrder) {
    EXPECT_EQ(Enumeration<>::Of(&Gender::Female, {&Gender::Female, &Gender::Male}),
              (std::vector<const Gender*>{&Gender::Female, &Gender::Male}));
    // High and Top are equal by value 2, so Top counts as a repetition and is dropped.
    EXPECT_EQ(Enumeration<>::Of(&Level::High, {&Level::Top}), std::vector<const Level*>{&Level::High});
}

TEST_F(EnumerationTest, TheListsAreRebuiltWhenTheApplicationCacheLostThem) {
    const auto before = Enumeration<>::All<Gender>();
    ApplicationCache::Reset();
    const auto after = Enumeration<>::All<Gender>();
    // The old list is still held by before, so the rebuilt one can't have taken over its address.
    EXPECT_NE(after, before);
    EXPECT_EQ(*after, *before);
}

TEST_F(EnumerationTest, TypedMembersLookUpByTheirValue) {
    EXPECT_EQ(Enumeration<std::string>::FromValue<Color>("blue"), &Color::Blue);
    EXPECT_EQ(Enumeration<std::string>::FromValue<Color>("green"), &Color::Red);
    const auto ignoringCase = [](const std::string& sought, const std::string& value) {
        // The sizes are compared first because std::equal reads as many characters from value as
        // sought has, which would run past the end of a shorter value.
        return sought.size() == value.size() &&
               std::equal(sought.begin(), sought.end(), value.begin(), [](char a, char b) { return std::tolower(a) == std::tolower(b); });
    };
    // With a null fallback, a result can only come from the comparison that was passed in.
    EXPECT_EQ(Enumeration<std::string>::FromValue<Color>("BLUE", nullptr, ignoringCase), &Color::Blue);
    EXPECT_EQ(FailureOf([] { Enumeration<std::string>::FromValueStrictly<Color>("green"); }),
              "Failed to parse StorageTest::Color. The value was green");
    EXPECT_EQ(Color::Blue.GetHashCode(), Color::Blue.Enumeration<>::Value());
    // Only the sign is checked here: "blue" sorts before "red".
    EXPECT_LT(Color::Blue.CompareTo(&Color::Red), 0);
    // A member of another enumeration class gives 1, whatever the values are.
    EXPECT_EQ(Color::Blue.CompareTo(&Gender::Male), 1);
    EXPECT_FALSE(Color::Blue.Equals(&Gender::Male));
}

}  // namespace
