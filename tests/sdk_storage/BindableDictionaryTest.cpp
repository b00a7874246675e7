// The bindable dictionary: its change records, edit sections, old-value snapshots and the XML form.

#include "sdk/storage/BindableDictionary.h"

#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/InvalidOperationException.h"
#include "sdk/storage/KeyNotFoundException.h"
#include "sdk/storage/StoredValue.h"
#include "sdk/storage/XmlSerializeSupport.h"
#include "sdk_storage/CloneableNote.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tessera;
using Dictionary = BindableDictionary<std::string, int32_t>;
using Map = Dictionary::Map;
using Kind = DictionaryChangedEventKind;
using Keys = std::vector<std::string>;

template <class V>
struct Recorder {
    // Binds in the constructor body, when the members declared below are already initialised. The
    // handler captures this recorder's address, so a recorder must stay where it was made and not
    // be copied.
    explicit Recorder(BindableDictionary<std::string, V>& dictionary) { dictionary.Bind(handler); }
    using Record = DictionaryChangedEventArgs<std::string, V>;
    std::vector<Record> records;
    EventHandler<Record> handler = MakeEventHandler<Record>([this](const void*, const Record& e) { records.push_back(e); });
};

Keys KeysOf(const Dictionary& dictionary) {
    Keys keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key + "=" + std::to_string(value));
    return keys;
}

// One change made to a fresh dictionary of a=1 and b=2, with the content and records expected
// after it. An empty list of records means that no event may be raised.
struct ChangeCase {
    const char* name;
    std::function<void(Dictionary&)> change;
    Keys after;  // key=value in map order
    std::vector<std::pair<Kind, Keys>> records;
};

class BindableDictionaryChange : public testing::TestWithParam<ChangeCase> {};

TEST_P(BindableDictionaryChange, RaisesItsRecords) {
    Dictionary dictionary(Map{{"a", 1}, {"b", 2}});
    Recorder<int32_t> recorder(dictionary);
    GetParam().change(dictionary);
    EXPECT_EQ(KeysOf(dictionary), GetParam().after);
    // The sizes must match before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(recorder.records.size(), GetParam().records.size());
    for (std::size_t i = 0; i < recorder.records.size(); ++i) {
        EXPECT_EQ(recorder.records[i].Kind(), GetParam().records[i].first);
        EXPECT_EQ(recorder.records[i].Keys(), GetParam().records[i].second);
    }
}

const auto plusTen = [](int32_t v) { return v + 10; };

// Entries keep the order in which they were added, so d stays before c. Without a changes policy,
// even an update to an equal value raises a record. Edit and ForceUpdate raise one without keys,
// whether or not anything changed. Remove names only the keys it really removed, once each and in
// the order of the call: "b", "x", "b", "a" gives b and a. A pair is removed by its key alone, so
// {"a", 9} takes out a=1. A change that touches no entry, such as a second Clear, raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Changes, BindableDictionaryChange,
    testing::Values(
        ChangeCase{"Add", [](Dictionary& d) { d.Add("c", 3); }, {"a=1", "b=2", "c=3"}, {{Kind::Add, {"c"}}}},
        ChangeCase{"AddDictionary", [](Dictionary& d) { d.Add(Map{{"d", 4}, {"c", 3}}); }, {"a=1", "b=2", "d=4", "c=3"}, {{Kind::Add, {"d", "c"}}}},
        ChangeCase{"AddEmptyDictionary", [](Dictionary& d) { d.Add(Map{}); }, {"a=1", "b=2"}, {}},
        ChangeCase{"UpdateToAnEqualValue", [](Dictionary& d) { d.Update("a", 1); }, {"a=1", "b=2"}, {{Kind::Update, {"a"}}}},
        ChangeCase{"SetOfAPresentKey", [](Dictionary& d) { d.Set("b", 5); }, {"a=1", "b=5"}, {{Kind::Update, {"b"}}}},
        ChangeCase{"SetOfANewKey", [](Dictionary& d) { d.Set("c", 5); }, {"a=1", "b=2", "c=5"}, {{Kind::Add, {"c"}}}},
        ChangeCase{"UpdateByFunction", [](Dictionary& d) { d.Update("b", plusTen); }, {"a=1", "b=12"}, {{Kind::Update, {"b"}}}},
        ChangeCase{"UpdateByAction", [](Dictionary& d) { d.Update("a", [](int32_t& v) { v = 7; }); }, {"a=7", "b=2"}, {{Kind::Update, {"a"}}}},
        ChangeCase{"UpdateAll", [](Dictionary& d) { d.UpdateAll([](const std::string&, const int32_t& v) { return v > 1; }, plusTen); }, {"a=1", "b=12"}, {{Kind::Update, {"b"}}}},
        ChangeCase{"EditThatChangesNothing", [](Dictionary& d) { d.Edit([](Map&) {}); }, {"a=1", "b=2"}, {{Kind::Edit, {}}}},
        ChangeCase{"EditByAlternate", [](Dictionary& d) { d.Edit(Map{{"z", 9}}); }, {"z=9"}, {{Kind::Edit, {}}}},
        ChangeCase{"ForceUpdate", [](Dictionary& d) { d.ForceUpdate(); }, {"a=1", "b=2"}, {{Kind::ForceUpdate, {}}}},
        ChangeCase{"RemoveKeys", [](Dictionary& d) { d.Remove("b", "x", "b", "a"); }, {}, {{Kind::Remove, {"b", "a"}}}},
        ChangeCase{"RemoveOfAbsentKeys", [](Dictionary& d) { EXPECT_FALSE(d.Remove("x", "y")); }, {"a=1", "b=2"}, {}},
        ChangeCase{"RemoveOfAPairWithAnotherValue", [](Dictionary& d) { EXPECT_TRUE(d.Remove(Dictionary::KeyValuePair{"a", 9})); }, {"b=2"}, {{Kind::Remove, {"a"}}}},
        ChangeCase{"RemoveOfAPairOfAnAbsentKey", [](Dictionary& d) { EXPECT_FALSE(d.Remove(Dictionary::KeyValuePair{"x", 1})); }, {"a=1", "b=2"}, {}},
        ChangeCase{"RemoveByMatch", [](Dictionary& d) { d.Remove([](const std::string&, const int32_t& v) { return v == 2; }); }, {"a=1"}, {{Kind::Remove, {"b"}}}},
        ChangeCase{"Clear", [](Dictionary& d) { d.Clear(); }, {}, {{Kind::Remove, {"a", "b"}}}},
        ChangeCase{"ClearTwice", [](Dictionary& d) { d.Clear(); d.Clear(); }, {}, {{Kind::Remove, {"a", "b"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BindableDictionaryTest, FailedChangesRaiseNothingAndKeepWhatWasDoneBefore) {
    Dictionary dictionary(Map{{"a", 1}});
    Recorder<int32_t> recorder(dictionary);
    EXPECT_THROW(dictionary.Update("x", 1), KeyNotFoundException);
    // Reading an absent key throws, whereas std::map would insert a default value.
    EXPECT_THROW(dictionary["x"], KeyNotFoundException);
    EXPECT_THROW(dictionary.Add("a", 2), ArgumentException);
    // The entries are added in turn: b goes in, then a is found to be present and the call throws.
    // b stays, but no record tells of it, so a handler cannot rely on records alone after a failed
    // Add.
    EXPECT_THROW(dictionary.Add(Map{{"b", 2}, {"a", 3}}), ArgumentException);
    EXPECT_EQ(KeysOf(dictionary), (Keys{"a=1", "b=2"}));
    EXPECT_TRUE(recorder.records.empty());
    // An editor that returns no map is an error. The edit section must still be closed afterwards,
    // or later changes would be refused.
    EXPECT_THROW(dictionary.Edit([](Map) -> std::optional<Map> { return std::nullopt; }), InvalidOperationException);
    EXPECT_FALSE(dictionary.Editting());
}

TEST(BindableDictionaryTest, UpdateAllWritesEveryMatchButRaisesOnlyTheValuesThatDiffer) {
    Dictionary dictionary(Map{{"a", 1}, {"b", 2}});
    Recorder<int32_t> recorder(dictionary);
    // The policy gets the value before and after an update and decides whether the change is worth
    // a record.
    dictionary.SetChangesPolicy([](const int32_t& before, const int32_t& after) { return before != after; });
    // Both entries match. The updater turns 1 into 1 and 2 into 5, so both are written, but only b
    // is named in the record.
    dictionary.UpdateAll([](const std::string&, const int32_t&) { return true; }, [](int32_t v) { return v == 1 ? 1 : 5; });
    EXPECT_EQ(KeysOf(dictionary), (Keys{"a=1", "b=5"}));
    ASSERT_EQ(recorder.records.size(), 1u);
    EXPECT_EQ(recorder.records[0].Keys(), Keys{"b"});
    dictionary.UpdateAll([](const std::string&, const int32_t&) { return true; }, [](int32_t v) { return v; });
    // When no value differs, the whole record is left out instead of being raised with an empty
    // list of keys.
    EXPECT_EQ(recorder.records.size(), 1u);
}

TEST(BindableDictionaryTest, AnUpdaterMayEditButNotAddAndTheSectionEndsOnItsError) {
    Dictionary dictionary(Map{{"a", 1}});
    std::string message;
    try {
        // Add is refused while the update is still running. Its exception leaves the updater and
        // then Update, so a keeps its value, b is not added and the section is closed.
        dictionary.Update("a", [&dictionary](int32_t v) {
            dictionary.Add("b", 2);
            return v;
        });
    } catch (const InvalidOperationException& error) {
        message = error.what();
    }
    EXPECT_EQ(message, "Still Editting. type: Update");
    EXPECT_EQ(KeysOf(dictionary), Keys{"a=1"});
    EXPECT_FALSE(dictionary.Editting());
    // Edit is allowed inside an updater and replaces the whole map with a=0 and z=26. The updater
    // still holds the old value 1, and its result 2 is written over the new a afterwards.
    dictionary.Update("a", [&dictionary](int32_t v) {
        dictionary.Edit(Map{{"a", 0}, {"z", 26}});
        return v + 1;
    });
    EXPECT_EQ(KeysOf(dictionary), (Keys{"a=2", "z=26"}));
}

TEST(BindableDictionaryTest, OldValuesAreSnapshotsThatLaterChangesDoNotAlter) {
    Dictionary plain;
    Recorder<int32_t> plainRecorder(plain);
    plain.Add("a", 1);
    try {
        // A record made without old values throws when asked for them, so a handler cannot mistake
        // a missing snapshot for an empty dictionary.
        plainRecorder.records[0].OldValue();
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Missing OldValue. Did you set BindableDictionary`1 OldValueEnabled to true?");
    }
    // The flag turns the old-value snapshots on; the dictionary above was made without it.
    Dictionary dictionary(true);
    Recorder<int32_t> recorder(dictionary);
    dictionary.Add("a", 1);
    dictionary.Update("a", 2);
    // The first record still shows the dictionary as it was before the Add, which is empty,
    // although an Update has followed.
    EXPECT_TRUE(recorder.records[0].OldValue().empty());
    EXPECT_EQ(recorder.records[1].OldValue().at("a"), 1);
    EXPECT_EQ(recorder.records[0].Count(), 1);
}

TEST(BindableDictionaryTest, CloneableValuesAreClonedForSnapshotsAndUpdaters) {
    using Notes = BindableDictionary<std::string, std::shared_ptr<CloneableNote>>;
    const auto note = std::make_shared<CloneableNote>("a");
    Notes dictionary(Notes::Map{{"k", note}}, true);
    Recorder<std::shared_ptr<CloneableNote>> recorder(dictionary);
    // The updater receives a clone, and that clone becomes the stored value. The note held outside
    // therefore keeps "a" while the dictionary has "b".
    dictionary.Update("k", [](std::shared_ptr<CloneableNote>& copy) { copy->text = "b"; });
    EXPECT_EQ(note->text, "a");
    EXPECT_EQ(dictionary["k"]->text, "b");
    // The snapshot has its own clones too, so a handler that alters an old value does not reach
    // the dictionary.
    recorder.records[0].OldValue().at("k")->text = "changed by a handler";
    EXPECT_EQ(dictionary["k"]->text, "b");
}

// The handler adds a second entry while the first Add is still raising its event. NotAllow makes
// that nested Add throw, Allow raises a second record for it, and Through neither throws nor
// raises one.
TEST(BindableDictionaryTest, RulesDecideAboutChangesFromHandlers) {
    for (const auto rule : {BindableRules::NotAllowCallStackChanging, BindableRules::AllowCallStackChanging,
                            BindableRules::ThroughCallStackChanging}) {
        Dictionary dictionary(rule);
        int records = 0;
        bool refused = false;
        dictionary.Bind(MakeEventHandler<Dictionary::EventArgs>([&](const void*, const Dictionary::EventArgs&) {
            ++records;
            // Only the first event finds a single entry. The nested Add makes it two, so its own
            // event returns here and the handler does not go on adding.
            if (dictionary.Count() != 1) return;
            try {
                dictionary.Add("nested", 2);
            } catch (const InvalidOperationException&) {
                refused = true;
            }
        }));
        dictionary.Add("first", 1);
        EXPECT_EQ(refused, rule == BindableRules::NotAllowCallStackChanging);
        EXPECT_EQ(records, rule == BindableRules::AllowCallStackChanging ? 2 : 1);
    }
}

TEST(BindableDictionaryTest, ACopyThatTakesOverTheHandlersSharesThem) {
    Dictionary dictionary(Map{{"a", 1}});
    // With true the copy shares the handlers of its source as well as taking its values. A handler
    // bound to either is then called by both, which is why the original reports a binding it never
    // made itself.
    Dictionary copy(dictionary, true);
    int calls = 0;
    copy.Bind(MakeEventHandler<Dictionary::EventArgs>([&calls](const void*, const Dictionary::EventArgs&) { ++calls; }));
    dictionary.ForceUpdate();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dictionary.IsBinding());
    EXPECT_EQ(KeysOf(copy), Keys{"a=1"});
}

TEST(BindableDictionaryTest, ReadsFilterAndVisitASnapshot) {
    Dictionary dictionary(Map{{"a", 1}, {"b", 2}, {"c", 3}});
    EXPECT_EQ(dictionary.MatchKeys([](const std::string&, const int32_t& v) { return v != 2; }), (Keys{"a", "c"}));
    EXPECT_EQ(dictionary.Filter([](const std::string& k, const int32_t&) { return k == "b"; }).size(), 1u);
    EXPECT_TRUE(dictionary.ContainsValue(3));
    EXPECT_TRUE(dictionary.Contains(Dictionary::KeyValuePair{"b", 2}));
    // A pair must match in its value too, unlike in Remove, where the key alone decides.
    EXPECT_FALSE(dictionary.Contains(Dictionary::KeyValuePair{"b", 3}));
    EXPECT_FALSE(dictionary.Contains(Dictionary::KeyValuePair{"x", 2}));
    EXPECT_EQ(dictionary.Values(), (std::vector<int32_t>{1, 2, 3}));
    Keys visited;
    // The visit runs over a snapshot, so removing each key from within the callback neither skips
    // an entry nor cuts the loop short.
    dictionary.ForEach([&](const std::string& key, const int32_t&) {
        visited.push_back(key);
        dictionary.Remove(key);
    });
    EXPECT_EQ(visited, (Keys{"a", "b", "c"}));
    EXPECT_TRUE(dictionary.IsEmpty());
}

TEST(BindableDictionaryTest, HoldsTheXmlFormOfSharedData) {
    BindableDictionary<std::string, StoredValue> shared;
    // The XML is made from a plain std::map and read into a bindable dictionary, so both share one
    // form. Each StoredValue carries its own type, which lets a number and a string stand side by
    // side.
    ASSERT_TRUE(XmlSerializeSupport::WriteFromXml(shared, XmlSerializeSupport::ToXml(std::map<std::string, StoredValue>{
                                                                                    {"level", StoredValue::Of(int32_t{3})},
                                                                                    {"name", StoredValue::Of(std::string("Rin"))}})
                                                              .Value()));
    EXPECT_EQ(shared["level"].As<int32_t>(), 3);
    // The way back: the bindable dictionary is written out itself and must restore the same values
    // in a new one.
    const auto bytes = XmlSerializeSupport::ToXml(shared);
    ASSERT_TRUE(bytes);
    BindableDictionary<std::string, StoredValue> restored;
    ASSERT_TRUE(XmlSerializeSupport::WriteFromXml(restored, bytes.Value()));
    EXPECT_EQ(restored["name"].As<std::string>(), "Rin");
}

}  // namespace
