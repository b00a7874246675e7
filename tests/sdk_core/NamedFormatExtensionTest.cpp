/*
 * Exercises a formatter that fills brace placeholders, first through tables of formats with their
 * expected text and then through tests of prefix handlers. A placeholder that starts with a
 * registered prefix takes its text from that handler, while the others here are looked up by name
 * in the source. A name that can't be resolved stays in the output without its braces, whereas a
 * stray or unclosed brace makes the whole call throw. The handlers are static state shared by the
 * tests, so the fixture empties them before and after each test.
 */
#include "sdk/core/NamedFormatExtension.h"

#include "LogRecorder.h"
#include "sdk/core/FormatException.h"
#include "sdk/storage/ArgumentException.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using Tessera::Extensions::NamedFormatExtension;
using Tessera::Extensions::NamedProperty;
using Tessera::Extensions::NamedSource;

struct NamedFormatExtensionTest : sdk_core_test::RecordedLog {
    void SetUp() override {
        RecordedLog::SetUp();
        NamedFormatExtension::RemoveAllHandlers();
    }
    void TearDown() override {
        // Handlers may capture a test's locals by reference, so one left registered would refer to
        // dead variables once the test body has returned.
        NamedFormatExtension::RemoveAllHandlers();
        RecordedLog::TearDown();
    }
    std::vector<std::string> Errors() const { return recorder->Messages(Tessera::LogLevel::Error); }
};

struct NamedFormatCase {
    const char* format;
    bool withSource;
    const char* expected;
    // Counts Error entries in the log, not failing placeholders: {x}{x} fails twice but logs 1,
    // while {x}{y} logs 2.
    std::size_t errorLines;
};

class NamedFormatWrites : public NamedFormatExtensionTest, public testing::WithParamInterface<NamedFormatCase> {};

TEST_P(NamedFormatWrites, TheTextAndLogsEachFailingPlaceholderOnce) {
    // The odd names show that the text between the braces is the key exactly as written: blanks
    // aren't trimmed, a colon starts no format suffix, and a second opening brace is part of the
    // name.
    const NamedSource source{{"name", "World"}, {" x ", "spaced"}, {"n:D2", "raw"}, {"b{c", "brace"}};
    // A null source isn't the same as a source that lacks the name: {x} gives "x" in both cases,
    // but the error is logged only when a source was passed.
    EXPECT_EQ(NamedFormatExtension::NamedFormat(GetParam().format, GetParam().withSource ? &source : nullptr),
              GetParam().expected);
    EXPECT_EQ(Errors().size(), GetParam().errorLines);
}

// Doubled braces stand for one literal brace. In "a{b{c}d" the first brace opens the placeholder
// and the next closing one ends it, so the key is "b{c" and the result is "a" + "brace" + "d".
INSTANTIATE_TEST_SUITE_P(
    Formats, NamedFormatWrites,
    testing::Values(NamedFormatCase{"", true, "", 0}, NamedFormatCase{"Hello {name}", true, "Hello World", 0},
                    NamedFormatCase{"{{name}}", true, "{name}", 0}, NamedFormatCase{"}}", true, "}", 0},
                    NamedFormatCase{"a{{", true, "a{", 0}, NamedFormatCase{"{x}", false, "x", 0},
                    NamedFormatCase{"{x}", true, "x", 1}, NamedFormatCase{"{x}{x}", true, "xx", 1},
                    NamedFormatCase{"{x}{y}", true, "xy", 2}, NamedFormatCase{"{ x }", true, "spaced", 0},
                    NamedFormatCase{"{n:D2}", true, "raw", 0}, NamedFormatCase{"a{b{c}d", true, "abraced", 0},
                    NamedFormatCase{"{}", false, "", 0}));

class NamedFormatRejects : public NamedFormatExtensionTest, public testing::WithParamInterface<const char*> {};

TEST_P(NamedFormatRejects, WithInvalidFormat) {
    // Kept as a string because the expected message repeats the complete format, not just the
    // offending part.
    const std::string format = GetParam();
    try {
        (void)NamedFormatExtension::NamedFormat(format, nullptr);
        FAIL() << "no exception for " << format;
    } catch (const Tessera::FormatException& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid Format: " + format);
    }
}

// In "x}}}" the first two closing braces form an escaped one and the third has nothing to close,
// so an odd run fails where "}}" alone is valid.
INSTANTIATE_TEST_SUITE_P(Malformed, NamedFormatRejects, testing::Values("abc}", "{abc", "x}}}", "{", "a}b"));

TEST_F(NamedFormatExtensionTest, TheFirstRegisteredMatchingPrefixHandlesThePlaceholder) {
    std::vector<std::string> calls;
    NamedFormatExtension::AddHandler("@", [&](const std::string& prefix, const std::string& format, const NamedSource*) {
        // The handler receives the matched prefix and what follows it: "@@x" matched by "@"
        // arrives as "@" and "@x".
        calls.push_back(prefix + "|" + format);
        return "one";
    });
    NamedFormatExtension::AddHandler("@@", [](const std::string&, const std::string&, const NamedSource*) { return "two"; });
    EXPECT_EQ(NamedFormatExtension::NamedFormat("{@@x}{@@x}", nullptr), "oneone");
    // One recorded call for two equal placeholders: the text found for the first is used again for
    // the second, so a handler can't count on running once per occurrence.
    EXPECT_EQ(calls, std::vector<std::string>{"@|@x"});
}

TEST_F(NamedFormatExtensionTest, ReplacingAHandlerKeepsItsPlaceInTheOrder) {
    NamedFormatExtension::AddHandler("@", [](const std::string&, const std::string&, const NamedSource*) { return "old"; });
    NamedFormatExtension::AddHandler("@@", [](const std::string&, const std::string&, const NamedSource*) { return "two"; });
    // Adding a known prefix swaps its handler in place. Had it moved to the end, "@@" would be
    // tried first and the next line would give "two".
    NamedFormatExtension::AddHandler("@", [](const std::string&, const std::string&, const NamedSource*) { return "new"; });
    EXPECT_EQ(NamedFormatExtension::NamedFormat("{@@x}", nullptr), "new");
    NamedFormatExtension::RemoveHandler("@");
    EXPECT_FALSE(NamedFormatExtension::HandlerContains("@"));
    // With "@" gone, "@@" is the first prefix that matches, which shows it was registered all
    // along but shadowed.
    EXPECT_EQ(NamedFormatExtension::NamedFormat("{@@x}", nullptr), "two");
}

TEST_F(NamedFormatExtensionTest, AFailingHandlerLeavesThePlaceholderTextAndTheRestFormatted) {
    // The return type is spelled out because a body that only throws would be deduced as void,
    // which can't supply the placeholder's text.
    NamedFormatExtension::AddHandler("!", [](const std::string&, const std::string&, const NamedSource*) -> std::string {
        throw std::runtime_error("handler broke");
    });
    const NamedSource source{{"a", "A"}};
    // The exception stays inside the formatter. The fallback text is the placeholder with its
    // prefix, "!oops", and the {a} after it is still replaced.
    EXPECT_EQ(NamedFormatExtension::NamedFormat("{a}-{!oops}-{a}", &source), "A-!oops-A");
    EXPECT_EQ(Errors(), std::vector<std::string>{"handler broke"});
    // The entry is logged under the formatter's name, though the exception came from the handler.
    EXPECT_EQ(recorder->Reports()[0].CallerName(), "Tessera.Extensions.NamedFormatExtension");
}

TEST_F(NamedFormatExtensionTest, HandlersRunBeforeALaterSplittingErrorDiscardsTheOutput) {
    int calls = 0;
    NamedFormatExtension::AddHandler("!", [&](const std::string&, const std::string&, const NamedSource*) {
        ++calls;
        return "";
    });
    // Placeholders are resolved while the format is being split: {!a} is handled before the lone
    // closing brace is reached. The caller gets no text, but the handler's side effects have
    // happened.
    EXPECT_THROW((void)NamedFormatExtension::NamedFormat("{!a} }", nullptr), Tessera::FormatException);
    EXPECT_EQ(calls, 1);
}

// Serves as an object source by offering NamedProperties(). A property without a value is listed
// with nullopt, which differs from a name that isn't listed.
struct Person {
    std::vector<NamedProperty> NamedProperties() const { return {{"Name", "Ann"}, {"Age", "3"}, {"Nick", std::nullopt}}; }
};

TEST_F(NamedFormatExtensionTest, AnObjectSourceOffersItsPropertiesWithAbsentValuesAsNull) {
    const Person ann;
    // Nick is known but has no value, so it prints as Null instead of falling back to its own
    // name.
    EXPECT_EQ(NamedFormatExtension::NamedFormat("{Name} is {Age} ({Nick})", &ann), "Ann is 3 (Null)");
    // The cast gives the null pointer a type, so the call goes to the object form and not to the
    // one that takes a NamedSource. A null object resolves no names.
    EXPECT_EQ(NamedFormatExtension::NamedFormat("{Name}", static_cast<const Person*>(nullptr)), "Name");
    // Covers both calls above: together they log a single error.
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(NamedFormatExtensionTest, RegistrationRejectsBlankAndBracedPrefixesAndIgnoresEmptyHandlers) {
    const auto handler = [](const std::string&, const std::string&, const NamedSource*) { return ""; };
    try {
        NamedFormatExtension::AddHandler("{p", handler);
        FAIL();
    } catch (const Tessera::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "cannot set literal string to prefix, but was {p");
    }
    try {
        NamedFormatExtension::AddHandler("  ", handler);
        FAIL();
    } catch (const Tessera::ArgumentException& e) {
        // A prefix of blanks counts as empty. The message ends in three blanks: one from its own
        // text and the two that were passed.
        EXPECT_STREQ(e.what(), "expected prefix is not empty, but was   ");
    }
    // An empty handler is dropped without an exception, so callers learn of it only through
    // HandlerContains.
    NamedFormatExtension::AddHandler("p", {});
    EXPECT_FALSE(NamedFormatExtension::HandlerContains("p"));
}

}  // namespace
