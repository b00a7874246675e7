// The bindable list: its change records, edit sections, rules, old-value copies and clones.

#include "sdk/storage/BindableList.h"

#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentNullException.h"
#include "sdk/storage/ArgumentOutOfRangeException.h"
#include "sdk/storage/InvalidCastException.h"
#include "sdk/storage/InvalidOperationException.h"
#include "sdk_storage/CloneableNote.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace Tessera;
using List = BindableList<std::string>;
using ListKind = ListChangedEventKind;
using Items = std::vector<std::string>;

/// Records every change record of a list.
template <class T>
struct ListRecorder {
    explicit ListRecorder(BindableList<T>& list) { list.Bind(handler); }
    std::vector<ListChangedEventArgs<T>> records;
    EventHandler<ListChangedEventArgs<T>> handler =
        MakeEventHandler<ListChangedEventArgs<T>>([this](const void*, const ListChangedEventArgs<T>& e) { records.push_back(e); });
};

struct ListChangeCase {
    const char* name;
    Items initial;
    std::function<void(List&)> change;
    Items after;
    std::vector<ListChangedEventArgs<std::string>> expected;  // kinds and positions
};

using ListRecord = ListChangedEventArgs<std::string>;

class BindableListChange : public testing::TestWithParam<ListChangeCase> {};

TEST_P(BindableListChange, RaisesItsRecords) {
    const ListChangeCase& c = GetParam();
    List list(c.initial);
    ListRecorder<std::string> recorder(list);
    c.change(list);
    EXPECT_EQ(list.AsList(), c.after);
    ASSERT_EQ(recorder.records.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(recorder.records[i].Kind(), c.expected[i].Kind());
        EXPECT_EQ(recorder.records[i].Indexes(), c.expected[i].Indexes());
    }
}

const auto upper = [](std::string s) { return s + "!"; };
const auto isB = [](const std::string& s) { return s == "b"; };

INSTANTIATE_TEST_SUITE_P(
    Changes, BindableListChange,
    testing::Values(
        ListChangeCase{"Add", {"a", "b", "c"}, [](List& l) { l.Add("d"); }, {"a", "b", "c", "d"}, {ListRecord::Add({3}, {})}},
        ListChangeCase{"AddSeveral", {"a"}, [](List& l) { l.Add("b", "c"); }, {"a", "b", "c"}, {ListRecord::Add({1, 2}, {})}},
        ListChangeCase{"AddRange", {"a", "b", "c"}, [](List& l) { l.AddRange({"d", "e"}); }, {"a", "b", "c", "d", "e"}, {ListRecord::Add({3, 4}, {})}},
        ListChangeCase{"AddRangeOfNothing", {"a"}, [](List& l) { l.AddRange({}); }, {"a"}, {}},
        ListChangeCase{"AddUnique", {"b"}, [](List& l) { l.AddUnique("a", "b", "a"); }, {"b", "a"}, {ListRecord::Add({1}, {})}},
        ListChangeCase{"AddUniqueOfPresentItems", {"b"}, [](List& l) { l.AddUnique(Items{"b"}); }, {"b"}, {}},
        ListChangeCase{"Insert", {"a", "b"}, [](List& l) { l.Insert(2, "c"); }, {"a", "b", "c"}, {ListRecord::Add({2}, {})}},
        ListChangeCase{"InsertRange", {"a", "b"}, [](List& l) { l.InsertRange(1, {"x", "y"}); }, {"a", "x", "y", "b"}, {ListRecord::Add({1, 2}, {})}},
        ListChangeCase{"InsertUnique", {"a", "b"}, [](List& l) { l.InsertUnique(1, "x", "y", "a", "x"); }, {"a", "x", "y", "b"}, {ListRecord::Add({1, 2}, {})}},
        ListChangeCase{"Swap", {"a", "b", "c"}, [](List& l) { l.Swap(2, 0); }, {"c", "b", "a"}, {ListRecord::Update({2, 0}, {})}},
        ListChangeCase{"SwapOneWithItself", {"a", "b", "c"}, [](List& l) { l.Swap(2, 2); }, {"a", "b", "c"}, {ListRecord::Update({2, 2}, {})}},
        ListChangeCase{"SwapByMatch", {"a", "b", "c"}, [](List& l) { l.Swap(isB, [](const std::string& s) { return s == "c"; }); }, {"a", "c", "b"}, {ListRecord::Update({1, 2}, {})}},
        ListChangeCase{"SwapByMatchWithoutAMatch", {"a", "b"}, [](List& l) { l.Swap(isB, [](const std::string&) { return false; }); }, {"a", "b"}, {}},
        ListChangeCase{"SetToAnEqualValue", {"a", "b"}, [](List& l) { l.Set(1, "b"); }, {"a", "b"}, {ListRecord::Update({1}, {})}},
        ListChangeCase{"UpdateItem", {"a", "b"}, [](List& l) { l.Update(0, std::string("z")); }, {"z", "b"}, {ListRecord::Update({0}, {})}},
        ListChangeCase{"UpdateByFunction", {"a", "b"}, [](List& l) { l.Update(1, upper); }, {"a", "b!"}, {ListRecord::Update({1}, {})}},
        ListChangeCase{"UpdateByAction", {"a", "b"}, [](List& l) { l.Update(0, [](std::string& s) { s += "?"; }); }, {"a?", "b"}, {ListRecord::Update({0}, {})}},
        ListChangeCase{"UpdateAtMinusOne", {"a"}, [](List& l) { l.Update(-1, upper); }, {"a"}, {}},
        ListChangeCase{"UpdateByMatch", {"a", "b", "b"}, [](List& l) { l.Update(isB, upper); }, {"a", "b!", "b"}, {ListRecord::Update({1}, {})}},
        ListChangeCase{"UpdateByMatchWithoutAMatch", {"a"}, [](List& l) { l.Update(isB, upper); }, {"a"}, {}},
        ListChangeCase{"UpdateAll", {"a", "b"}, [](List& l) { l.UpdateAll(upper); }, {"a!", "b!"}, {ListRecord::Update({0, 1}, {})}},
        ListChangeCase{"UpdateAllByMatch", {"b", "a", "b"}, [](List& l) { l.UpdateAll(isB, upper); }, {"b!", "a", "b!"}, {ListRecord::Update({0, 2}, {})}},
        ListChangeCase{"EditByNewValue", {"a"}, [](List& l) { l.Edit(Items{"x", "y"}); }, {"x", "y"}, {ListRecord::Edit({})}},
        ListChangeCase{"EditThatChangesNothing", {"a"}, [](List& l) { l.Edit([](Items&) {}); }, {"a"}, {ListRecord::Edit({})}},
        ListChangeCase{"EditByFunction", {"a", "b"}, [](List& l) { l.Edit([](Items items) { items.pop_back(); return items; }); }, {"a"}, {ListRecord::Edit({})}},
        ListChangeCase{"ForceUpdate", {"a"}, [](List& l) { l.ForceUpdate(); }, {"a"}, {ListRecord::ForceUpdate({})}},
        ListChangeCase{"Remove", {"a", "b", "b"}, [](List& l) { l.Remove("b"); }, {"a", "b"}, {ListRecord::Remove({1}, {})}},
        ListChangeCase{"RemoveOfAnAbsentItem", {"a"}, [](List& l) { l.Remove("x"); }, {"a"}, {}},
        ListChangeCase{"RemoveAt", {"a", "b"}, [](List& l) { l.RemoveAt(0); }, {"b"}, {ListRecord::Remove({0}, {})}},
        ListChangeCase{"RemoveAtMinusOne", {"a"}, [](List& l) { l.RemoveAt(-1); }, {"a"}, {}},
        ListChangeCase{"RemoveAll", {"b", "a", "b", "c"}, [](List& l) { l.RemoveAll(isB); }, {"a", "c"}, {ListRecord::Remove({0, 2}, {})}},
        ListChangeCase{"RemoveAllWithoutAMatch", {"a"}, [](List& l) { l.RemoveAll(isB); }, {"a"}, {}},
        ListChangeCase{"Clear", {"a", "b"}, [](List& l) { l.Clear(); }, {}, {ListRecord::Remove({0, 1}, {})}},
        ListChangeCase{"ClearOfAnEmptyList", {}, [](List& l) { l.Clear(); }, {}, {ListRecord::Remove({}, {})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BindableListTest, RemoveAllRemovesTheMatchedDuplicateNotAnEarlierEqualOne) {
    struct Copy {
        std::string text;
        int serial;
        bool operator==(const Copy& that) const { return text == that.text; }  // the serial is not compared
    };
    BindableList<Copy> list(std::vector<Copy>{{"same", 1}, {"same", 2}});
    std::vector<int32_t> removed;
    list.Bind(MakeEventHandler<ListChangedEventArgs<Copy>>([&](const void*, const auto& e) { removed = e.Indexes(); }));
    list.RemoveAll([](const Copy& item) { return item.serial == 2; });
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0].serial, 1);
    EXPECT_EQ(removed, std::vector<int32_t>{1});
}

TEST(BindableListTest, RecordsDeriveIndexAndCount) {
    const auto add = ListRecord::Add({3, 4}, {});
    EXPECT_EQ(add.Index(), 3);
    EXPECT_EQ(add.Count(), 2);
    const auto edit = ListRecord::Edit({});
    EXPECT_EQ(edit.Index(), -1);
    EXPECT_EQ(edit.Count(), -1);
    const auto emptyRemove = ListRecord::Remove({}, {});
    EXPECT_EQ(emptyRemove.Count(), 0);
    EXPECT_THROW(emptyRemove.Index(), ArgumentOutOfRangeException);
    EXPECT_TRUE(add.KindIsAnyOf(ListKind::Remove, {ListKind::Add}));
    EXPECT_FALSE(add.KindIsAnyOf(ListKind::Remove, {ListKind::Edit}));
}

TEST(BindableListTest, APolicyDecidesWhichUpdatesAreRaised) {
    List list(Items{"a", "b"});
    ListRecorder<std::string> recorder(list);
    list.SetChangesPolicy([](const std::string& before, const std::string& after) { return before != after; });
    list.Set(0, "a");
    list.UpdateAll([](const std::string& s) { return s == std::string_view("b") ? std::string("c") : s; });
    ASSERT_EQ(recorder.records.size(), 1u);
    EXPECT_EQ(recorder.records[0].Indexes(), std::vector<int32_t>{1});
}

TEST(BindableListTest, OutOfRangePositionsFailAndChangeNothing) {
    List list(Items{"a"});
    ListRecorder<std::string> recorder(list);
    EXPECT_THROW(list.Update(1, upper), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Set(1, "x"), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(2, "x"), ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(1), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Swap(0, 1), ArgumentOutOfRangeException);
    EXPECT_THROW(list[1], ArgumentOutOfRangeException);
    EXPECT_EQ(list.AsList(), Items{"a"});
    EXPECT_TRUE(recorder.records.empty());
    EXPECT_FALSE(list.Editting());
}

TEST(BindableListTest, MissingCallbacksAreNamed) {
    List list(Items{"a"});
    const std::function<std::string(std::string)> noUpdater;
    const List::Match noMatch;
    const auto named = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const ArgumentNullException& error) {
            return error.ParamName();
        } catch (const ArgumentException& error) {
            return "argument " + std::string(error.what());
        }
        return std::string("none");
    };
    EXPECT_EQ(named([&] { list.Update(0, noUpdater); }), "updater");
    EXPECT_EQ(named([&] { list.Update(noMatch, upper); }), "match");
    EXPECT_EQ(named([&] { list.Update(noMatch, [](std::string&) {}); }), "argument match");
    EXPECT_EQ(named([&] { list.UpdateAll(noMatch, upper); }), "match");
    EXPECT_EQ(named([&] { list.RemoveAll(noMatch); }), "match");
    EXPECT_EQ(named([&] { list.Edit(nullptr); }), "editor");
    EXPECT_EQ(named([&] { list.Swap(noMatch, isB); }), "aFindFirst");
    EXPECT_EQ(named([&] { list.Swap(isB, noMatch); }), "bFindFirst");
    EXPECT_EQ(named([&] { list.Find(noMatch); }), "match");
}

TEST(BindableListTest, AnEditorThatAnswersNothingFailsAndLeavesTheContents) {
    List list(Items{"a"});
    ListRecorder<std::string> recorder(list);
    EXPECT_THROW(list.Edit([](Items) -> std::optional<Items> { return std::nullopt; }), InvalidOperationException);
    EXPECT_EQ(list.AsList(), Items{"a"});
    EXPECT_FALSE(list.Editting());
    EXPECT_TRUE(recorder.records.empty());
}

TEST(BindableListTest, ChangesInsideAnUpdaterAreRefusedAndTheSectionEnds) {
    List list(Items{"a"});
    ListRecorder<std::string> recorder(list);
    std::string message;
    try {
        list.Update(0, [&list](std::string s) {
            list.Add("x");
            return s + "!";
        });
    } catch (const InvalidOperationException& error) {
        message = error.what();
    }
    EXPECT_EQ(message, "Still Editting. type: Update");
    EXPECT_EQ(list.AsList(), Items{"a"});
    EXPECT_TRUE(recorder.records.empty());
    EXPECT_FALSE(list.Editting());
    EXPECT_THROW(list.RemoveAll([&list](const std::string&) { return list.Clone().Count() > 0; }), InvalidOperationException);
}

TEST(BindableListTest, AMatchThatChangesTheListIsRefusedLikeAnUpdater) {
    List list(Items{"a", "b"});
    ListRecorder<std::string> recorder(list);
    const auto adds = [&list](const std::string&) {
        list.Add("x");
        return true;
    };
    const auto bang = [](std::string s) { return s + "!"; };
    const std::vector<std::function<void()>> updates{[&] { list.Update(adds, bang); },
                                                     [&] { list.UpdateAll(adds, bang); }};
    for (const auto& update : updates) {
        std::string message;
        try {
            update();
        } catch (const InvalidOperationException& error) {
            message = error.what();
        }
        EXPECT_EQ(message, "Still Editting. type: Update");
    }
    EXPECT_EQ(list.AsList(), (Items{"a", "b"}));
    EXPECT_TRUE(recorder.records.empty());
    EXPECT_FALSE(list.Editting());
}

TEST(BindableListTest, CopiesItsItemsIntoAnArrayOnlyWhereTheyFit) {
    const List list(Items{"a", "b"});
    EXPECT_EQ(list.ToArray(), (Items{"a", "b"}));
    Items array(4, "-");
    list.CopyTo(array, 1);
    EXPECT_EQ(array, (Items{"-", "a", "b", "-"}));
    EXPECT_THROW(list.CopyTo(array, 3), ArgumentException);
    EXPECT_THROW(list.CopyTo(array, 5), ArgumentException);
    EXPECT_THROW(list.CopyTo(array, -1), ArgumentOutOfRangeException);
    EXPECT_EQ(array, (Items{"-", "a", "b", "-"}));
}

TEST(BindableListTest, TheTakeOverConstructorSharesRegistrationsItemsAndPolicy) {
    using Notes = BindableList<std::shared_ptr<CloneableNote>>;
    EXPECT_FALSE(Notes::DefaultChangesPolicy);
    Notes list(Notes::Items{std::make_shared<CloneableNote>("a")});
    list.SetChangesPolicy([](const auto& before, const auto& after) { return before->text != after->text; });
    Notes taken(list);
    int calls = 0;
    taken.Bind(MakeEventHandler<Notes::EventArgs>([&calls](const void*, const Notes::EventArgs&) { ++calls; }));
    list.ForceUpdate();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(taken[0], list[0]);
    taken.Update(0, std::make_shared<CloneableNote>("a"));
    EXPECT_EQ(calls, 1) << "the policy came along: an equal text is no change";
    Notes apart(list, false);
    EXPECT_FALSE(apart.IsBinding());
    EXPECT_EQ(apart[0], list[0]);
    Notes fresh(Notes::Items{list[0]});
    ListRecorder<std::shared_ptr<CloneableNote>> recorder(fresh);
    fresh.Update(0, std::make_shared<CloneableNote>("a"));
    EXPECT_EQ(recorder.records.size(), 1u) << "a new list starts without a policy";
}

TEST(BindableListTest, OldValuesAreCopiesTakenBeforeTheChange) {
    List plain(Items{"a"});
    ListRecorder<std::string> plainRecorder(plain);
    plain.Add("b");
    EXPECT_THROW(plainRecorder.records[0].OldValue(), InvalidOperationException);

    List list(Items{"a"}, true);
    ListRecorder<std::string> recorder(list);
    list.Add("b");
    list.Clear();
    EXPECT_EQ(recorder.records[0].OldValue(), Items{"a"});
    EXPECT_EQ(recorder.records[1].OldValue(), (Items{"a", "b"}));
}

TEST(BindableListTest, CloneableItemsAreClonedForOldValuesAndUpdaters) {
    using Notes = BindableList<std::shared_ptr<CloneableNote>>;
    const auto note = std::make_shared<CloneableNote>("a");
    Notes list(Notes::Items{note}, true);
    ListRecorder<std::shared_ptr<CloneableNote>> recorder(list);
    list.Update(0, [](std::shared_ptr<CloneableNote>& copy) { copy->text = "changed"; });
    EXPECT_EQ(note->text, "a");
    EXPECT_EQ(list[0]->text, "changed");
    ASSERT_EQ(recorder.records.size(), 1u);
    EXPECT_NE(recorder.records[0].OldValue()[0], note);
    EXPECT_EQ(recorder.records[0].OldValue()[0]->text, "a");
}

TEST(BindableListTest, ACopyByCloningFailsWhenALaterItemIsNotCloneable) {
    struct Mixed : PlainNote {
        virtual ~Mixed() = default;
    };
    struct CloneableMixed final : Mixed, ICloneable {
        std::shared_ptr<ICloneable> Clone() const override { return std::make_shared<CloneableMixed>(); }
    };
    BindableList<std::shared_ptr<Mixed>> list(BindableList<std::shared_ptr<Mixed>>::Items{std::make_shared<CloneableMixed>(), std::make_shared<Mixed>()});
    EXPECT_THROW(list.Clone(), InvalidCastException);
}

TEST(BindableListTest, RulesDecideAboutChangesFromHandlers) {
    struct RuleCase {
        BindableRules rule;
        bool throws;
        std::size_t records;
    };
    for (const RuleCase c : {RuleCase{BindableRules::NotAllowCallStackChanging, true, 1},
                             RuleCase{BindableRules::AllowCallStackChanging, false, 2},
                             RuleCase{BindableRules::ThroughCallStackChanging, false, 1}}) {
        List list(c.rule);
        std::vector<ListKind> kinds;
        bool threw = false;
        list.Bind(MakeEventHandler<ListRecord>([&](const void* sender, const ListRecord& e) {
            EXPECT_EQ(sender, &list);
            kinds.push_back(e.Kind());
            if (list.Count() != 1) return;
            try {
                list.Add("nested");
            } catch (const InvalidOperationException&) {
                threw = true;
            }
        }));
        list.Add("first");
        EXPECT_EQ(threw, c.throws);
        EXPECT_EQ(kinds.size(), c.records);
        EXPECT_EQ(list.Count(), c.throws ? 1 : 2);
    }
}

TEST(BindableListTest, CloneSharesTheRegistrationsAndCopiesCloneableItems) {
    using Notes = BindableList<std::shared_ptr<CloneableNote>>;
    Notes list(Notes::Items{std::make_shared<CloneableNote>("a")});
    auto clone = list.Clone();
    int calls = 0;
    clone.Bind(MakeEventHandler<Notes::EventArgs>([&calls](const void*, const Notes::EventArgs&) { ++calls; }));
    list.ForceUpdate();
    EXPECT_EQ(calls, 1);
    EXPECT_NE(clone[0], list[0]);
    auto unbound = list.Clone(false, false);
    EXPECT_FALSE(unbound.IsBinding());
    EXPECT_EQ(unbound[0], list[0]);
}

TEST(BindableListTest, ReadsFindFilterAndMap) {
    const List list(Items{"a", "bb", "c", "bb"});
    EXPECT_EQ(list.IndexOf("bb"), 1);
    EXPECT_EQ(list.LastIndexOf("bb"), 3);
    EXPECT_EQ(list.Find([](const std::string& s) { return s.size() == 1; }), "a");
    EXPECT_EQ(list.FindLast([](const std::string& s) { return s.size() == 1; }), "c");
    EXPECT_EQ(list.FindLast([](const std::string& s) { return s.empty(); }, "none"), "none");
    EXPECT_EQ(list.CountBy([](const std::string& s) { return s == "bb"; }), 2);
    EXPECT_TRUE(list.Contains([](const std::string& s) { return s == "c"; }));
    EXPECT_EQ(list.Filter([](const std::string& s) { return s.size() == 2; }), (Items{"bb", "bb"}));
    EXPECT_EQ(list.Reject([](const std::string& s) { return s.size() == 2; }), (Items{"a", "c"}));
    EXPECT_EQ(list.Map([](const std::string& s) { return s.size(); }), (std::vector<std::size_t>{1, 2, 1, 2}));
    EXPECT_EQ(list.FlatMap([](const std::string& s) { return std::vector<char>(s.begin(), s.end()); }).size(), 6u);
    const auto found = list.FindAllIndexAndItem([](const std::string& s) { return s == "bb"; });
    EXPECT_EQ(found.Item1(), (std::vector<int32_t>{1, 3}));
}

}  // namespace
