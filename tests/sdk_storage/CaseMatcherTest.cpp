// First-match case matchers.

#include "sdk/storage/CaseMatcher.h"

#include "sdk/storage/Case.h"
#include "sdk/storage/CaseAction.h"
#include "sdk/storage/CaseReturns.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Tessera;

// Checks matchers built as a chain of cases, where a case compares values or asks a predicate, and
// Apply runs the first one that fits the candidate. CaseAction builds matchers that run callbacks,
// CaseReturns those that give back a result. When and Default return a new matcher and leave the
// receiver alone, so one chain can branch into several. The tests cover the order of the cases,
// the fallback, empty results, missing arguments and errors thrown while matching.
struct Client {};
constexpr int32_t Error = 2;
constexpr int32_t Disconnect = 3;

TEST(CaseMatcherTest, TheTransferWorkersMatcherDispatchesByConnectionState) {
    std::vector<std::string> log;
    // The first case needs both the state and a null client to agree, the second looks at the
    // state alone, and whatever is left, such as state 1, goes to the fallback.
    const Case<int32_t, Client*>::ActionMatcher finished =
        CaseAction::When<int32_t, Client*>(Disconnect, nullptr, [&] { log.push_back("disconnect"); })
            .When([](const int32_t& state, Client* const&) { return state == Error; },
                  [&](const int32_t&, Client* const& client) { log.push_back(client ? "error with client" : "error"); })
            .Default([&](const int32_t&, Client* const& client) { log.push_back(client ? "success with client" : "success"); });
    Client client;
    finished.Apply(Disconnect, nullptr);
    finished.Apply(Error, &client);
    finished.Apply(1, &client);
    finished.Apply(Disconnect, &client);  // the value case wants a null client
    EXPECT_EQ(log, (std::vector<std::string>{"disconnect", "error with client", "success with client", "success with client"}));
}

struct ResultCase {
    int32_t candidate;
    std::string expected;
};

TEST(CaseMatcherTest, TheFirstMatchingCaseDecidesAndTheFallbackComesLast) {
    int laterPredicateCalls = 0;
    // Default stands in the middle on purpose: it does not end the chain, and the cases added
    // after it are still tried first.
    const auto matcher = CaseReturns<std::string>::When<int32_t>(1, "one")
                             .Default("fallback")
                             .When([](const int32_t& v) { return v < 10; }, [](const int32_t& v) { return "small " + std::to_string(v); })
                             .When([&](const int32_t& v) { return ++laterPredicateCalls, v < 100; }, "late");
    const ResultCase cases[] = {{1, "one"}, {5, "small 5"}, {50, "late"}, {200, "fallback"}};
    for (const ResultCase& c : cases) EXPECT_EQ(matcher.Apply(c.candidate), c.expected);
    // 1 and 5 are settled by earlier cases, so the last predicate is asked for 50 and 200 alone.
    EXPECT_EQ(laterPredicateCalls, 2);
}

TEST(CaseMatcherTest, BranchesAreIndependentAndTheReceiverStaysAsItWas) {
    const auto m = CaseReturns<int32_t>::When<int32_t>(1, 10);
    // Both branches start from the same matcher and give 2 a different result; neither may see the
    // other's case.
    const auto b = m.When(2, 20);
    const auto c = m.When(2, 30).Default(-1);
    EXPECT_EQ(b.Apply(2), 20);
    EXPECT_EQ(c.Apply(2), 30);
    EXPECT_EQ(c.Apply(7), -1);
    // The receiver never got a case for 2, so it still has no match and returns 0.
    EXPECT_EQ(m.Apply(2), 0);
    EXPECT_EQ(m.Apply(1), 10);
}

TEST(CaseMatcherTest, WithoutMatchOrFallbackNothingRunsAndResultsAreEmpty) {
    bool ran = false;
    CaseAction::When<int32_t>(1, [&] { ran = true; }).Apply(2);
    EXPECT_FALSE(ran);
    // With no match and no fallback the result is the type's empty value: 0, false or a null
    // pointer.
    EXPECT_EQ(CaseReturns<int32_t>::When<int32_t>(1, 5).Apply(2), 0);
    EXPECT_FALSE(CaseReturns<bool>::When<int32_t>(1, true).Apply(2));
    EXPECT_EQ(CaseReturns<std::shared_ptr<int32_t>>::When<int32_t>(1, std::make_shared<int32_t>(1)).Apply(2), nullptr);
}

TEST(CaseMatcherTest, TheLastDefaultIsTheFallbackAndAnEmptyOneRemovesIt) {
    const auto matcher = CaseReturns<std::string>::When<int32_t>(1, "one").Default("first").Default("second");
    EXPECT_EQ(matcher.Apply(2), "second");
    // An empty function takes the fallback away again, so the unmatched 2 yields an empty text
    // instead of "second".
    EXPECT_EQ(matcher.Default(std::function<std::string(const int32_t&)>()).Apply(2), "");
}

// Two absent values compare equal, while an absent and a present one do not, so the first case
// cannot catch 3 or 4.
TEST(CaseMatcherTest, AnAbsentValueMatchesOnlyAnAbsentCandidate) {
    const auto matcher = CaseReturns<std::string>::When<std::optional<int32_t>>(std::nullopt, "absent")
                             .When(std::optional<int32_t>(3), "three")
                             .Default("other");
    EXPECT_EQ(matcher.Apply(std::nullopt), "absent");
    EXPECT_EQ(matcher.Apply(3), "three");
    EXPECT_EQ(matcher.Apply(4), "other");
}

struct Counted {
    int value;
    // A pointer, so the copies kept inside the matcher count into the same variable as the test's
    // own objects.
    int* comparisons;
    bool operator==(const Counted& other) const { return ++*comparisons, value == other.value; }
};

TEST(CaseMatcherTest, AValueCaseStopsComparingAtTheFirstDifference) {
    int comparisons = 0;
    const Counted one{1, &comparisons};
    const auto matcher = CaseReturns<bool>::When<Counted, Counted, Counted>(one, one, one, true);
    // The first argument already differs, 2 against 1. The other two would be equal, but comparing
    // them would raise the count above 1.
    EXPECT_FALSE(matcher.Apply(Counted{2, &comparisons}, one, one));
    EXPECT_EQ(comparisons, 1);
}

TEST(CaseMatcherTest, MissingArgumentsAreNamedPredicateFirst) {
    using Matcher = Case<int32_t>::ActionMatcher;
    // Turns the outcome of building into a name: the parameter that was refused, or "none" when
    // nothing was thrown.
    const auto named = [](const std::function<void()>& build) {
        try {
            build();
        } catch (const ArgumentNullException& failure) {
            return failure.ParamName();
        }
        return std::string("none");
    };
    // Both arguments are empty here, so the name shows which one is checked first.
    EXPECT_EQ(named([] { CaseAction::When<int32_t>(Matcher::Predicate(), Matcher::Callback()); }), "predicate");
    EXPECT_EQ(named([] { CaseAction::When<int32_t>([](const int32_t&) { return true; }, Matcher::Callback()); }), "callback");
    EXPECT_EQ(named([] { CaseAction::When<int32_t>(1, Matcher::Callback()); }), "callback");
    EXPECT_EQ(named([] { CaseAction::When<int32_t>(Matcher::Predicate(), [] {}); }), "predicate");
}

TEST(CaseMatcherTest, AnEmptyCallbackWithoutArgumentsFailsOnlyWhenChosen) {
    // Unlike callbacks that take the candidate, an empty one without arguments is accepted while
    // building and throws when Apply calls it. A candidate of 2 passes over that case unharmed.
    const auto matcher = CaseReturns<int32_t>::When<int32_t>(1, std::function<int32_t()>()).When(2, 20);
    EXPECT_THROW(matcher.Apply(1), std::bad_function_call);
    EXPECT_EQ(matcher.Apply(2), 20);
}

TEST(CaseMatcherTest, AFailingPredicateEndsApplyAndTheMatcherStaysUsable) {
    bool fallbackRan = false;
    const auto matcher = CaseAction::When<int32_t>(
                             [](const int32_t& v) {
                                 // Throws for 0 and refuses everything else, so this case's own
                                 // callback never runs.
                                 if (v == 0) throw std::runtime_error("bad candidate");
                                 return false;
                             },
                             [] {})
                             .Default([&] { fallbackRan = true; });
    EXPECT_THROW(matcher.Apply(0), std::runtime_error);
    // An error in a predicate is not a failed match: it leaves Apply at once, and the fallback
    // does not step in.
    EXPECT_FALSE(fallbackRan);
    matcher.Apply(1);
    EXPECT_TRUE(fallbackRan);
}

}  // namespace
