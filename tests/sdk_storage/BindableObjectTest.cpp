// The bindable object: the default policy, forced refreshes, rules and clones.

#include "sdk/storage/BindableObject.h"

#include "sdk/storage/InvalidOperationException.h"
#include "sdk_storage/CloneableNote.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tessera;
using PropertyKind = PropertyChangedEventKind;

template <class T>
struct PropertyRecorder {
    explicit PropertyRecorder(BindableObject<T>& object) { object.Bind(handler); }
    std::vector<PropertyChangedEventArgs<T>> records;
    EventHandler<PropertyChangedEventArgs<T>> handler =
        MakeEventHandler<PropertyChangedEventArgs<T>>([this](const void*, const PropertyChangedEventArgs<T>& e) { records.push_back(e); });
};

struct PolicyCase {
    const char* name;
    std::shared_ptr<std::string> before;
    std::shared_ptr<std::string> after;
    bool raises;
};

const auto one = std::make_shared<std::string>("one");

class BindableObjectPolicy : public testing::TestWithParam<PolicyCase> {};

TEST_P(BindableObjectPolicy, DecidesWhetherAWriteRaisesAnUpdate) {
    BindableObject<std::shared_ptr<std::string>> object(GetParam().before);
    PropertyRecorder<std::shared_ptr<std::string>> recorder(object);
    object.Value(GetParam().after);
    EXPECT_EQ(object.Value(), GetParam().after);
    ASSERT_EQ(recorder.records.size(), GetParam().raises ? 1u : 0u);
    if (GetParam().raises) {
        EXPECT_EQ(recorder.records[0].Kind(), PropertyKind::Update);
        EXPECT_EQ(recorder.records[0].OldValue(), GetParam().before);
        EXPECT_EQ(recorder.records[0].NewValue(), GetParam().after);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, BindableObjectPolicy,
                         testing::Values(PolicyCase{"NullOverNull", nullptr, nullptr, false},
                                         PolicyCase{"ValueOverNull", nullptr, one, true},
                                         PolicyCase{"NullOverValue", one, nullptr, true},
                                         PolicyCase{"SameObject", one, one, false},
                                         PolicyCase{"OtherObject", one, std::make_shared<std::string>("one"), true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BindableObjectTest, AnEqualValueRaisesNothingYetIsStored) {
    BindableObject<std::string> object("a");
    PropertyRecorder<std::string> recorder(object);
    object.Value("a");
    object.Value("b");
    ASSERT_EQ(recorder.records.size(), 1u);
    EXPECT_EQ(recorder.records[0].OldValue(), "a");
    object.SetChangesPolicy(nullptr);
    object.Value("b");
    EXPECT_EQ(recorder.records.size(), 2u);
}

TEST(BindableObjectTest, ForceUpdateCarriesTheCurrentValueTwice) {
    BindableObject<int32_t> object(4);
    PropertyRecorder<int32_t> recorder(object);
    object.ForceUpdate();
    ASSERT_EQ(recorder.records.size(), 1u);
    EXPECT_EQ(recorder.records[0].Kind(), PropertyKind::ForceUpdate);
    EXPECT_EQ(recorder.records[0].OldValue(), 4);
    EXPECT_EQ(recorder.records[0].NewValue(), 4);
}

TEST(BindableObjectTest, RulesDecideAboutWritesFromHandlersAndCanChangeAnyTime) {
    struct RuleCase {
        BindableRules rule;
        int32_t value;
        std::vector<int32_t> raised;
    };
    for (const RuleCase& c : {RuleCase{BindableRules::NotAllowCallStackChanging, 1, {1}},
                              RuleCase{BindableRules::AllowCallStackChanging, 2, {1, 2}},
                              RuleCase{BindableRules::ThroughCallStackChanging, 2, {1}}}) {
        BindableObject<int32_t> object(0);
        object.Rule(c.rule);
        std::vector<int32_t> raised;
        object.Bind(MakeEventHandler<PropertyChangedEventArgs<int32_t>>([&](const void* sender, const auto& e) {
            EXPECT_EQ(sender, &object);
            raised.push_back(e.NewValue());
            if (e.NewValue() != 1) return;
            try {
                object.Value(2);
            } catch (const InvalidOperationException& error) {
                EXPECT_STREQ(error.what(), "A value cannot be changed while dispatching data.");
            }
        }));
        object.Value(1);
        EXPECT_EQ(object.Value(), c.value);
        EXPECT_EQ(raised, c.raised);
    }
}

TEST(BindableObjectTest, CloneSharesRegistrationsAndValueUnlessAskedOtherwise) {
    const auto note = std::make_shared<CloneableNote>("a");
    BindableObject<std::shared_ptr<CloneableNote>> object(note);
    auto clone = object.Clone();
    PropertyRecorder<std::shared_ptr<CloneableNote>> recorder(clone);
    object.ForceUpdate();
    EXPECT_EQ(recorder.records.size(), 1u);
    EXPECT_EQ(clone.Value(), note);
    auto independent = object.Clone(false, true);
    EXPECT_FALSE(independent.IsBinding());
    EXPECT_NE(independent.Value(), note);
    EXPECT_EQ(independent.Value()->text, "a");
}

TEST(BindableObjectTest, ToStringIsTheValuesTextOrEmpty) {
    EXPECT_EQ(BindableObject<std::shared_ptr<std::string>>().ToString(), "");
    EXPECT_EQ(BindableObject<int32_t>(12).ToString(), "12");
}

}  // namespace
