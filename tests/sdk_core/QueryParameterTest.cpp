/*
 * Covers reading, building and writing of URL query strings. Parsing gathers repeated names into
 * one entry with several values, and entries keep the order in which their names first appeared.
 * Writing goes through the entries in that order and escapes names and values.
 */
#include "sdk/core/QueryParameter.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Tessera::QueryParameter;

using Pairs = std::vector<std::pair<std::string, std::vector<std::string>>>;

// Copies the entries into a plain vector, so that a comparison also checks the order of the names.
Pairs All(const QueryParameter& parameters) {
    Pairs pairs;
    for (const auto& [name, values] : parameters.GetAllParams()) pairs.emplace_back(name, values);
    return pairs;
}

struct ParseCase {
    const char* query;
    Pairs expected;
};

class QueryParameterParses : public testing::TestWithParam<ParseCase> {};

TEST_P(QueryParameterParses, NamesAndValuesInOrder) {
    EXPECT_EQ(All(QueryParameter::ParseQuery(GetParam().query)), GetParam().expected);
}

// In "?a=1&b=&a=2&c" both values of a gather at its first place, and b and c each get an empty
// value. Parts without a name are skipped, and "a=b=c" keeps just b. A plus sign isn't read as a
// blank, and broken escapes stay as they are. Unescaping follows splitting, so "k%3D=v" has the
// name "k=".
INSTANTIATE_TEST_SUITE_P(
    Queries, QueryParameterParses,
    testing::Values(ParseCase{"", {}}, ParseCase{"?", {}},
                    ParseCase{"?a=1&b=&a=2&c", {{"a", {"1", "2"}}, {"b", {""}}, {"c", {""}}}},
                    ParseCase{"=x&&y=1", {{"y", {"1"}}}}, ParseCase{"a=b=c", {{"a", {"b"}}}},
                    ParseCase{"q=%E3%81%82", {{"q", {"\xE3\x81\x82"}}}}, ParseCase{"p=a+b", {{"p", {"a+b"}}}},
                    ParseCase{"bad=%zz%4", {{"bad", {"%zz%4"}}}}, ParseCase{"k%3D=v", {{"k=", {"v"}}}}));

TEST(QueryParameterTest, NamesKeepTheirFirstPlaceWhenWritten) {
    QueryParameter parameters;
    parameters.AddParam("n", "x");
    parameters.AddParam("m", "y");
    parameters.AddParam("n", "z");
    // The second n is written beside the first, ahead of m, although it was added last.
    EXPECT_EQ(parameters.ToString(), "n=x&n=z&m=y");
    EXPECT_EQ(parameters.ToQuery(), "?n=x&n=z&m=y");
}

TEST(QueryParameterTest, WritingEscapesNamesAndValues) {
    QueryParameter parameters;
    // The list holds further values for the same name, and the name is written again for each.
    parameters.AddParam("a b", "1.5", {"x+y"});
    // A blank becomes %20, not a plus sign; the dot is escaped too, and hex digits are lower case.
    EXPECT_EQ(parameters.ToString(), "a%20b=1%2e5&a%20b=x%2by");
}

TEST(QueryParameterTest, EmptyParametersWriteNothingNotEvenTheQuestionMark) {
    const QueryParameter parameters;
    EXPECT_TRUE(parameters.IsEmpty());
    EXPECT_EQ(parameters.ToString(), "");
    EXPECT_EQ(parameters.ToQuery(), "");
}

TEST(QueryParameterTest, AbsentNamesReadAsEmptyAndListsAreCopies) {
    QueryParameter parameters;
    parameters.AddParam("a", "1");
    EXPECT_EQ(parameters.GetParam("missing"), "");
    auto values = parameters.GetParams("a");
    // Changes only the caller's copy; the next line reads the stored list again.
    values.push_back("2");
    EXPECT_EQ(parameters.GetParams("a"), std::vector<std::string>{"1"});
    EXPECT_TRUE(parameters.GetParams("missing").empty());
}

TEST(QueryParameterTest, AdoptedNamesWithoutValuesReadEmptyAndWriteNothing) {
    // A name with an empty list isn't the same as a name with an empty value, which would be
    // written. With nothing to write, the question mark is left out as well.
    const QueryParameter parameters(QueryParameter::ParameterMap{{"none", {}}});
    EXPECT_EQ(parameters.GetParam("none"), "");
    EXPECT_EQ(parameters.ToQuery(), "");
}

TEST(QueryParameterTest, AddingAnotherSetAppendsItsValuesInOrder) {
    QueryParameter parameters = QueryParameter::ParseQuery("a=1");
    parameters.AddParam(QueryParameter::ParseQuery("b=2&a=3"));
    parameters.AddParam(QueryParameter::ValueMap{{"c", "4"}});
    // Adding a set to itself must not go on reading the values it is appending: a holds 1,3 and
    // ends as 1,3,1,3, so every list exactly doubles.
    parameters.AddParam(parameters);
    EXPECT_EQ(parameters.ToString(), "a=1&a=3&a=1&a=3&b=2&b=2&c=4&c=4");
}

}  // namespace
