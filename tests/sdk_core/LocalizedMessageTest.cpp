/*
 * Checks how LocalizedMessage expands placeholders as a NamedFormat handler, registered under "@"
 * unless another prefix is given. NamedFormat hands it the placeholder, it picks a message key,
 * gets the text through the Lookup delegate, and placeholders in that text are expanded from the
 * same source, so messages can nest. When this fails, the placeholder comes back without its
 * braces and an error is logged. Both classes keep static state, which the fixture clears around
 * each test.
 */
#include "sdk/core/LocalizedMessage.h"

#include "LogRecorder.h"
#include "sdk/storage/ArgumentException.h"
#include "sdk/storage/ArgumentNullException.h"
#include "sdk/storage/InvalidOperationException.h"
#include "sdk/storage/KeyNotFoundException.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Tessera::Extensions::NamedFormatExtension;
using Tessera::Extensions::NamedSource;
using Tessera::Localization::LocalizedMessage;

// Texts may hold placeholders of their own. The self entry refers to itself, and ping and pong
// refer to each other, to provoke endless recursion.
const std::map<std::string, std::string> Pack{
    {"greet", "Hello {name}"},
    {"item_one", "one item"},
    {"item_many", "{count} items"},
    {"he", "he"},
    {"she", "she"},
    {"it", "it"},
    {"nested", "[{@greet}]"},
    {"self", "x{@self}"},
    {"ping", "p{@pong}"},
    {"pong", "q{@ping}"},
};

// An unknown key throws and does not return empty text; the {@missing} row shows this ending as
// echoed text and one logged error.
std::string Lookup(const std::string& key) {
    const auto found = Pack.find(key);
    if (found == Pack.end()) throw Tessera::KeyNotFoundException();
    return found->second;
}

struct LocalizedMessageTest : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        LocalizedMessage::Reset();
        NamedFormatExtension::RemoveAllHandlers();
        // Must follow RemoveAllHandlers, which would otherwise drop the handler registered here.
        LocalizedMessage::Initialize(Lookup);
    }
    void TearDown() override {
        LocalizedMessage::Reset();
        NamedFormatExtension::RemoveAllHandlers();
        RecordedLog::TearDown();
    }
    std::vector<std::string> Errors() const { return recorder->Messages(Tessera::LogLevel::Error); }
};

// One format with its values, the complete expected output, and whether exactly one error or none
// must be logged with it.
struct ResolveCase {
    const char* format;
    NamedSource source;
    const char* expected;
    bool logsError;
};

// Uses WithParamInterface because the fixture already derives from testing::Test; TestWithParam
// would bring in a second copy of that base.
class LocalizedMessageFormats : public LocalizedMessageTest, public testing::WithParamInterface<ResolveCase> {};

TEST_P(LocalizedMessageFormats, ThePlaceholders) {
    EXPECT_EQ(NamedFormatExtension::NamedFormat(GetParam().format, &GetParam().source), GetParam().expected);
    EXPECT_EQ(Errors().size(), GetParam().logsError ? 1u : 0u);
}

// A # choice takes its first option for -1, 0 and 1, blanks around the number allowed, and its
// second otherwise, so -2 gives "-2 items"; one or three options are refused. A % choice maps 1, 2
// and 3 to its options in order. With a single option, 2 still gives "he"; with two options, 3
// falls back to the first, while 4 is an error.
INSTANTIATE_TEST_SUITE_P(
    Choices, LocalizedMessageFormats,
    testing::Values(
        ResolveCase{"{@greet}", {{"name", "Ann"}}, "Hello Ann", false},
        ResolveCase{"{@nested}", {{"name", "Bo"}}, "[Hello Bo]", false},
        ResolveCase{"{@#count/@item_one/@item_many}", {{"count", "-1"}}, "one item", false},
        ResolveCase{"{@#count/@item_one/@item_many}", {{"count", "0"}}, "one item", false},
        ResolveCase{"{@#count/@item_one/@item_many}", {{"count", " 1 "}}, "one item", false},
        ResolveCase{"{@#count/@item_one/@item_many}", {{"count", "2"}}, "2 items", false},
        ResolveCase{"{@#count/@item_one/@item_many}", {{"count", "-2"}}, "-2 items", false},
        ResolveCase{"{@#count/one}", {{"count", "1"}, {"one", "1"}}, "@#count/one", true},
        ResolveCase{"{@#count/a/b/c}", {{"count", "1"}}, "@#count/a/b/c", true},
        ResolveCase{"{@#count/a/b}", {{"count", "many"}}, "@#count/a/b", true},
        ResolveCase{"{@%g/@he/@she/@it}", {{"g", "1"}}, "he", false},
        ResolveCase{"{@%g/@he/@she/@it}", {{"g", "2"}}, "she", false},
        ResolveCase{"{@%g/@he/@she/@it}", {{"g", "3"}}, "it", false},
        ResolveCase{"{@%g/@he}", {{"g", "2"}}, "he", false},
        ResolveCase{"{@%g/@he/@she}", {{"g", "3"}}, "he", false},
        ResolveCase{"{@%g/@he/@she}", {{"g", "4"}}, "@%g/@he/@she", true},
        ResolveCase{"{@%g}", {{"g", "1"}}, "@%g", true},
        ResolveCase{"{@}", {}, "@", true},
        ResolveCase{"{@missing} ok", {}, "@missing ok", true}));

// The second visit to a key is echoed, not expanded. For ping the output is p, then q from pong,
// then the echo "@ping", which makes "pq@ping".
TEST_F(LocalizedMessageTest, AMessageThatRefersToItselfStopsInsteadOfRecursing) {
    EXPECT_EQ(LocalizedMessage::Resolve("self", nullptr), "x@self");
    EXPECT_EQ(LocalizedMessage::Resolve("ping", nullptr), "pq@ping");
    EXPECT_EQ(Errors().size(), 2u);
}

TEST_F(LocalizedMessageTest, ResolveBeforeInitializeThrows) {
    // SetUp has already initialised the class, so it has to be taken back to the uninitialised
    // state first.
    LocalizedMessage::Reset();
    EXPECT_FALSE(LocalizedMessage::IsInitialized());
    EXPECT_THROW((void)LocalizedMessage::Resolve("greet", nullptr), Tessera::InvalidOperationException);
}

TEST_F(LocalizedMessageTest, InitializeChecksThePackBeforeThePrefix) {
    try {
        // Both arguments are bad here, a prefix with '/' and an empty delegate; the delegate being
        // named shows that it is checked first.
        LocalizedMessage::Initialize("a/b", {});
        FAIL();
    } catch (const Tessera::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "langpackDelegate");
    }
    try {
        LocalizedMessage::Initialize("", Lookup);
        FAIL();
    } catch (const Tessera::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "prefix");
    }
    try {
        // The slash separates the options of a choice, as in {@#count/a/b}, so a prefix cannot
        // contain it.
        LocalizedMessage::Initialize("a/b", Lookup);
        FAIL();
    } catch (const Tessera::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Cannot contain separaptor character '/'. prefix: a/b");
    }
    // The refused calls have left the registration from SetUp in place.
    EXPECT_TRUE(NamedFormatExtension::HandlerContains("@"));
}

TEST_F(LocalizedMessageTest, ReinitializingMovesThePrefixAndWarnsOnlyWhenTakingAnotherHandlersPrefix) {
    // Registering again under the prefix it already owns is not a clash, so no warning may appear.
    LocalizedMessage::Initialize(Lookup);
    EXPECT_TRUE(recorder->Messages(Tessera::LogLevel::Warn).empty());
    // With a foreign handler on "$", the next Initialize has to take the prefix over, which is the
    // case that warns.
    NamedFormatExtension::AddHandler("$", [](const std::string&, const std::string&, const NamedSource*) { return "other"; });
    LocalizedMessage::Initialize("$", Lookup);
    EXPECT_EQ(recorder->Messages(Tessera::LogLevel::Warn),
              std::vector<std::string>{"Duplicate NamedFormat prefix: $. It will overwritten by LocalizedMessage."});
    EXPECT_FALSE(NamedFormatExtension::HandlerContains("@"));
    const NamedSource source{{"name", "Cy"}};
    EXPECT_EQ(NamedFormatExtension::NamedFormat("{$greet}", &source), "Hello Cy");
}

}  // namespace
