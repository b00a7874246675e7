// The observable preferences over the engine's store: update and delete records, policies, the type
// check and writes from handlers.

#include "sdk/storage/BindablePreferences.h"

#include "engine/Preferences.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/InvalidOperationException.h"
#include "sdk_storage/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Tessera;
using Prefs = BindablePreferences;
using PreferencesKind = PreferencesChangedEventKind;
using Type = PreferencesRecordValueType;

// Drives the static preferences facade against an engine store in a scratch folder and checks what
// gets stored and which change records are raised. SetUp attaches the fixture's store and binds a
// handler that appends the records to a vector, so a test can compare the stored value and the
// record separately. Values written straight to the store prepare a case without a record; calls
// on Prefs are the action under test. The facade is shared static state, so it is reset before and
// after a test, and a test that needs other handlers or another store rebinds them itself.
class BindablePreferencesTest : public testing::Test {
protected:
    // Reset comes first, because it would drop the store and the handler set up after it.
    void SetUp() override {
        Prefs::Reset();
        Prefs::Attach(&store);
        Prefs::Bind(handler);
    }
    // Runs before the members are destroyed, so the facade lets go of the store's address and of
    // the handler capturing this while both still exist.
    void TearDown() override { Prefs::Reset(); }

    // Must be declared before store: members are initialised in this order, and the store's path
    // is built from the folder.
    ScratchFolder scratch;
    engine::Preferences store{scratch.Path() / "prefs"};
    std::vector<PreferencesChangedEventArgs> records;
    EventHandler<PreferencesChangedEventArgs> handler =
        MakeEventHandler<PreferencesChangedEventArgs>([this](const void*, const PreferencesChangedEventArgs& e) { records.push_back(e); });
};

TEST_F(BindablePreferencesTest, AnUnchangedIntegerIsWrittenWithoutAnEvent) {
    // The missing key reads as 0, so the first write is a change from 0 to 5. The second finds 5
    // already there and raises nothing.
    Prefs::SetInt("count", 5);
    Prefs::SetInt("count", 5);
    EXPECT_EQ(store.GetInt("count"), 5);
    // An ASSERT, since records[0] on an empty vector would be undefined behaviour.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Kind(), PreferencesKind::Update);
    EXPECT_EQ(records[0].Key(), "count");
    EXPECT_EQ(records[0].ValueType(), Type::Int);
    EXPECT_EQ(records[0].OldIntValue(), 0);
    EXPECT_EQ(records[0].NewIntValue(), 5);
}

struct FloatCase {
    const char* name;
    float before;
    float after;
    float tolerance;  // 0: the default
    bool raises;
};

class BindablePreferencesFloat : public BindablePreferencesTest, public testing::WithParamInterface<FloatCase> {};

TEST_P(BindablePreferencesFloat, ComparesTheDifferenceWithTheTolerance) {
    const FloatCase& c = GetParam();
    // Written to the store directly, so the starting value leaves no record and the count below
    // covers the write through Prefs.
    store.SetFloat("volume", c.before);
    // A zero in the table leaves the tolerance as Reset left it; it is not set to 0.
    if (c.tolerance != 0) Prefs::SetFloatValueTolerance(c.tolerance);
    Prefs::SetFloat("volume", c.after);
    // The new value must arrive even when the difference is too small for a record.
    EXPECT_EQ(store.GetFloat("volume"), c.after);
    EXPECT_EQ(records.size(), c.raises ? 1u : 0u);
}

// 0.500001 and 0.5 differ by about 0.000001: no record with the default tolerance, one record once
// it is -0.0000001. The step from 1 to -1 catches a comparison of magnitudes, which are equal
// although the values lie 2 apart.
INSTANTIATE_TEST_SUITE_P(
    Values, BindablePreferencesFloat,
    testing::Values(FloatCase{"OppositeSigns", 1.0f, -1.0f, 0, true}, FloatCase{"WithinTheDefault", 0.500001f, 0.5f, 0, false},
                    FloatCase{"OutsideANarrowerTolerance", 0.500001f, 0.5f, -0.0000001f, true},
                    FloatCase{"Equal", 2.5f, 2.5f, 0, false}, FloatCase{"ClearlyApart", 2.5f, 2.6f, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BindablePreferencesTest, AnEmptyTextOverAMissingKeyRaisesNothing) {
    // A missing text reads as empty, so this counts as unchanged, yet the write still creates the
    // key.
    Prefs::SetString("name", "");
    EXPECT_TRUE(store.HasKey("name"));
    EXPECT_TRUE(records.empty());
    Prefs::SetString("name", "Rin");
    ASSERT_EQ(records.size(), 1u);
    // The old value is an empty text here, not an absent one.
    EXPECT_EQ(records[0].OldStringValue(), "");
    EXPECT_EQ(records[0].NewStringValue(), "Rin");
}

TEST_F(BindablePreferencesTest, WithoutAPolicyEveryWriteRaises) {
    // With the policy removed nothing compares old and new, so the second write of 1 raises a
    // record as well.
    Prefs::SetIntValueChangesPolicy(nullptr);
    Prefs::SetInt("count", 1);
    Prefs::SetInt("count", 1);
    EXPECT_EQ(records.size(), 2u);
}

TEST_F(BindablePreferencesTest, AKeyKeepsItsTypeUnlessItHoldsNoValue) {
    // A float other than zero fixes the key's type, so an integer write is refused and 2.5 stays.
    store.SetFloat("f", 2.5f);
    try {
        Prefs::SetInt("f", 1);
        ADD_FAILURE() << "accepted";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Already different type value set");
    }
    EXPECT_EQ(store.GetFloat("f"), 2.5f);
    // Zero and the empty text count as no value, so keys holding them may change to an integer.
    store.SetFloat("zero", 0.0f);
    store.SetString("empty", "");
    Prefs::SetInt("zero", 1);
    Prefs::SetInt("empty", 1);
    EXPECT_EQ(store.GetInt("empty"), 1);
    store.SetString("text", "x");
    EXPECT_THROW(Prefs::SetFloat("text", 1), InvalidOperationException);
}

TEST_F(BindablePreferencesTest, AnEmptyKeyIsRefused) {
    try {
        Prefs::SetInt("", 1);
        ADD_FAILURE() << "accepted";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "key must not be empty");
    }
}

struct DeleteCase {
    const char* name;
    std::function<void(engine::Preferences&)> fill;
    Type type;
    // Stays 0 for keys that did not hold an integer.
    int32_t oldInt;
    const char* oldText;  // null: no text
};

class BindablePreferencesDelete : public BindablePreferencesTest, public testing::WithParamInterface<DeleteCase> {};

TEST_P(BindablePreferencesDelete, RaisesTheRecordOfTheValueItHeld) {
    // Fills the store behind the facade's back, so the deletion accounts for the single record.
    GetParam().fill(store);
    Prefs::DeleteKey("key");
    EXPECT_FALSE(store.HasKey("key"));
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Kind(), PreferencesKind::Delete);
    EXPECT_EQ(records[0].ValueType(), GetParam().type);
    EXPECT_EQ(records[0].OldIntValue(), GetParam().oldInt);
    EXPECT_EQ(records[0].NewIntValue(), 0);
    if (GetParam().oldText) {
        EXPECT_EQ(records[0].OldStringValue(), GetParam().oldText);
        EXPECT_EQ(records[0].NewStringValue(), "");
    } else {
        // Without an old text the field is absent, which differs from holding an empty text.
        EXPECT_FALSE(records[0].OldStringValue().has_value());
    }
}

// A stored 0 or empty text is reported with type None, matching the rule that such a key holds no
// value. The float case reports its type, while the integer fields stay 0.
INSTANTIATE_TEST_SUITE_P(Values, BindablePreferencesDelete,
                         testing::Values(DeleteCase{"Integer", [](auto& s) { s.SetInt("key", 7); }, Type::Int, 7, nullptr},
                                         DeleteCase{"ZeroInteger", [](auto& s) { s.SetInt("key", 0); }, Type::None, 0, nullptr},
                                         DeleteCase{"Text", [](auto& s) { s.SetString("key", "x"); }, Type::String, 0, "x"},
                                         DeleteCase{"EmptyText", [](auto& s) { s.SetString("key", ""); }, Type::None, 0, nullptr},
                                         DeleteCase{"Float", [](auto& s) { s.SetFloat("key", 1.5f); }, Type::Float, 0, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BindablePreferencesTest, DeleteOfAMissingKeyDoesNothingEvenInsideADispatch) {
    Prefs::UnBindAll();
    bool deleted = false;
    Prefs::Bind(MakeEventHandler<PreferencesChangedEventArgs>([&deleted](const void*, const auto&) {
        Prefs::DeleteKey("missing");
        // Set after DeleteKey has returned, so the flag shows both that the handler ran and that
        // the call did not throw.
        deleted = true;
    }));
    Prefs::SetInt("count", 1);
    EXPECT_TRUE(deleted);
}

TEST_F(BindablePreferencesTest, DeleteAllRaisesOneRecordAlsoOnAnEmptyStore) {
    Prefs::DeleteAll();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Kind(), PreferencesKind::DeletedAll);
    // The record concerns the whole store, so it carries no key.
    EXPECT_FALSE(records[0].Key().has_value());
}

TEST_F(BindablePreferencesTest, RulesDecideAboutWritesFromHandlers) {
    for (const auto rule : {BindableRules::NotAllowCallStackChanging, BindableRules::AllowCallStackChanging,
                            BindableRules::ThroughCallStackChanging}) {
        // Also drops the handler of the previous turn, whose captured locals no longer exist.
        Prefs::Reset();
        Prefs::Attach(&store);
        // The store's content outlives Reset. The first turn leaves count at 1, and writing 1 over
        // it would raise nothing.
        store.DeleteAll();
        Prefs::Rule(rule);
        std::vector<int32_t> raised;
        bool refused = false;
        Prefs::Bind(MakeEventHandler<PreferencesChangedEventArgs>([&](const void*, const PreferencesChangedEventArgs& e) {
            raised.push_back(e.NewIntValue());
            // Answers the value 1 alone; otherwise the record of the nested write would write
            // again.
            if (e.NewIntValue() != 1) return;
            try {
                Prefs::SetInt("count", 2);
            } catch (const InvalidOperationException&) {
                refused = true;
            }
        }));
        Prefs::SetInt("count", 1);
        // The three rules in turn: the nested write is refused and 1 stays with records {1}; it is
        // stored and raised, giving 2 and {1, 2}; it is stored silently, giving 2 and {1}.
        EXPECT_EQ(refused, rule == BindableRules::NotAllowCallStackChanging);
        EXPECT_EQ(store.GetInt("count"), refused ? 1 : 2);
        EXPECT_EQ(raised, rule == BindableRules::AllowCallStackChanging ? (std::vector<int32_t>{1, 2}) : std::vector<int32_t>{1});
    }
}

TEST_F(BindablePreferencesTest, SaveWritesTheAttachedStoreAndFailsWithoutOne) {
    Prefs::SetInt("count", 3);
    ASSERT_TRUE(Prefs::Save());
    // A second store object on the same path, so the 3 must come from the disk and not from
    // memory.
    engine::Preferences reread(scratch.Path() / "prefs");
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.GetInt("count"), 3);
    // With no store attached, saving and looking up answer false instead of throwing.
    Prefs::Attach(nullptr);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(Prefs::HasKey("count"));
}

}  // namespace
