// The XML bytes of the game-services shared data.

#include "sdk/storage/XmlSerializeSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Tessera;

using StoredDictionary = std::map<std::string, StoredValue>;
using Entries = std::vector<std::pair<std::string, StoredValue>>;

const std::string Bom = "\xEF\xBB\xBF";
// The expected bytes include this text, so the order of the two declarations and the single space
// between them are checked as well.
const std::string Namespaces =
    R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance")";

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

/// The bytes before the first zero byte.
std::string Document(const std::vector<uint8_t>& bytes) {
    return {bytes.begin(), std::find(bytes.begin(), bytes.end(), uint8_t{0})};
}

// Key and value are pasted in as markup, without escaping, so a test can place faulty or foreign
// elements inside the Value.
std::string Entry(const std::string& key, const std::string& value) {
    return "<KeyValuePair><Key><string>" + key + "</string></Key><Value>" + value + "</Value></KeyValuePair>";
}

std::string Dict(const std::string& entries) { return Bom + "<Dictionary>" + entries + "</Dictionary>"; }

// Gives nullopt both for a missing key and for a value held as another type, so one comparison
// checks presence, type and content.
template <class T>
std::optional<T> ValueAs(const StoredDictionary& dictionary, const std::string& key) {
    const auto entry = dictionary.find(key);
    if (entry == dictionary.end()) return std::nullopt;
    return entry->second.As<T>();
}

TEST(XmlSerializeSupportTest, AnEmptyDictionaryIsAnEmptyElementPaddedTo256Bytes) {
    const auto bytes = XmlSerializeSupport::ToXml(StoredDictionary{});
    ASSERT_TRUE(bytes.Ok()) << bytes.Error();
    EXPECT_EQ(bytes->size(), 256u);
    EXPECT_EQ(Document(*bytes), Bom + "<Dictionary/>");
    // The byte order mark takes 3 bytes and the empty element 13, so the remaining 240 of the 256
    // must be zero.
    EXPECT_TRUE(std::all_of(bytes->begin() + static_cast<std::ptrdiff_t>(Document(*bytes).size()), bytes->end(),
                            [](uint8_t b) { return b == 0; }));
    StoredDictionary read;
    EXPECT_TRUE(XmlSerializeSupport::WriteFromXml(read, *bytes).Ok());
    EXPECT_TRUE(read.empty());
}

TEST(XmlSerializeSupportTest, WritesEntriesInTheDictionarysOrderWithTheirSchemaTypes) {
    // The vector keeps this order, which is not alphabetical: a writer that sorted by key would
    // put level first and fail the comparison.
    const Entries entries{{"name", StoredValue::Of("Ann & Bo")}, {"level", StoredValue::Of<int32_t>(12)},
                          {"muted", StoredValue::Of(true)}, {"none", StoredValue()}};
    const auto bytes = XmlSerializeSupport::ToXml(entries);
    ASSERT_TRUE(bytes.Ok()) << bytes.Error();
    EXPECT_EQ(Document(*bytes),
              Dict(Entry("name", "<anyType " + Namespaces + R"( xsi:type="xsd:string">Ann &amp; Bo</anyType>)") +
                   Entry("level", "<anyType " + Namespaces + R"( xsi:type="xsd:int">12</anyType>)") +
                   Entry("muted", "<anyType " + Namespaces + R"( xsi:type="xsd:boolean">true</anyType>)") +
                   Entry("none", "<anyType " + Namespaces + R"( xsi:nil="true"/>)")));
}

TEST(XmlSerializeSupportTest, RoundTripsTextIntAndBoolWithTheirTypes) {
    // These values are easily damaged on the way: markup characters and a non-ASCII letter, an
    // empty text, a negative number, 2 to the 40th, which needs 64 bits, and 0.1, which has no
    // exact binary form and needs enough digits to read back equal.
    const Entries entries{{"text", StoredValue::Of("héllo <world>")}, {"empty", StoredValue::Of("")},
                          {"int", StoredValue::Of<int32_t>(-7)},      {"bool", StoredValue::Of(false)},
                          {"long", StoredValue::Of<int64_t>(1LL << 40)}, {"double", StoredValue::Of(0.1)},
                          {"float", StoredValue::Of(2.5f)},             {"null", StoredValue()}};
    const auto bytes = XmlSerializeSupport::ToXml(entries);
    ASSERT_TRUE(bytes.Ok()) << bytes.Error();
    StoredDictionary read;
    ASSERT_TRUE(XmlSerializeSupport::WriteFromXml(read, *bytes).Ok());
    EXPECT_EQ(ValueAs<std::string>(read, "text"), "héllo <world>");
    EXPECT_EQ(ValueAs<std::string>(read, "empty"), "");
    EXPECT_EQ(ValueAs<int32_t>(read, "int"), -7);
    // The key is there, as the check above shows, so nullopt means that a stored int is not
    // widened to 64 bits.
    EXPECT_EQ(ValueAs<int64_t>(read, "int"), std::nullopt);
    EXPECT_EQ(ValueAs<bool>(read, "bool"), false);
    EXPECT_EQ(ValueAs<int64_t>(read, "long"), 1LL << 40);
    EXPECT_EQ(ValueAs<double>(read, "double"), 0.1);
    EXPECT_EQ(ValueAs<float>(read, "float"), 2.5f);
    // at() throws for a missing key, so this also shows that a null value keeps its entry.
    EXPECT_TRUE(read.at("null").IsNull());
}

TEST(XmlSerializeSupportTest, CarriageReturnsInKeysAndTextsReadBackAsThemselves) {
    // An XML parser turns a raw carriage return, alone or before a line feed, into a line feed.
    // Key and text both have to be written in escaped form; a key that came back ending in a line
    // feed would not be found by the last lookup.
    const Entries entries{{"crlf", StoredValue::Of("a\r\nb")}, {"key\r", StoredValue::Of("c\rd\r")}};
    const auto bytes = XmlSerializeSupport::ToXml(entries);
    ASSERT_TRUE(bytes.Ok()) << bytes.Error();
    EXPECT_EQ(Document(*bytes).find('\r'), std::string::npos) << "a reader would turn a raw one into a line feed";
    StoredDictionary read;
    ASSERT_TRUE(XmlSerializeSupport::WriteFromXml(read, *bytes).Ok());
    EXPECT_EQ(ValueAs<std::string>(read, "crlf"), "a\r\nb");
    EXPECT_EQ(ValueAs<std::string>(read, "key\r"), "c\rd\r");
}

TEST(XmlSerializeSupportTest, ReadingStopsAtTheFirstZeroByte) {
    auto bytes = Bytes(Dict(Entry("a", R"(<anyType )" + Namespaces + R"( xsi:type="xsd:int">1</anyType>)")));
    StoredDictionary plain, padded;
    // There is no zero byte yet: the end of the input ends the document just as well.
    ASSERT_TRUE(XmlSerializeSupport::WriteFromXml(plain, bytes).Ok());
    bytes.push_back(0);
    // An unclosed tag would make the document ill-formed if the reader went past the zero.
    for (const char c : std::string("<garbage")) bytes.push_back(static_cast<uint8_t>(c));
    ASSERT_TRUE(XmlSerializeSupport::WriteFromXml(padded, bytes).Ok());
    EXPECT_EQ(ValueAs<int32_t>(padded, "a"), 1);
    EXPECT_EQ(ValueAs<int32_t>(plain, "a"), 1);
}

TEST(XmlSerializeSupportTest, ReadingReplacesEqualKeysAndKeepsTheOthers) {
    StoredDictionary dictionary{{"first", StoredValue::Of<int32_t>(1)}, {"second", StoredValue::Of<int32_t>(2)}};
    // The new value has another type as well, text in place of int, so type and content must both
    // be replaced.
    const auto bytes = XmlSerializeSupport::ToXml(Entries{{"first", StoredValue::Of("new")}});
    ASSERT_TRUE(bytes.Ok());
    ASSERT_TRUE(XmlSerializeSupport::WriteFromXml(dictionary, *bytes).Ok());
    EXPECT_EQ(ValueAs<std::string>(dictionary, "first"), "new");
    EXPECT_EQ(ValueAs<int32_t>(dictionary, "second"), 2);
}

TEST(XmlSerializeSupportTest, AnEntryWithoutValueFailsAfterTheEntriesBeforeIt) {
    const std::string value = "<anyType " + Namespaces + R"( xsi:type="xsd:int">1</anyType>)";
    const auto bytes = Bytes(Dict(Entry("a", value) + Entry("b", value) +
                                  "<KeyValuePair><Key><string>c</string></Key></KeyValuePair>"));
    StoredDictionary dictionary;
    // The two complete entries are assigned before the third is found faulty, so a failed read can
    // leave the dictionary partly changed. The entry number in the message counts from one.
    const auto read = XmlSerializeSupport::WriteFromXml(dictionary, bytes);
    EXPECT_FALSE(read.Ok());
    EXPECT_EQ(read.Error(), "xml: entry 3: no Value element");
    EXPECT_EQ(dictionary.size(), 2u);
}

TEST(XmlSerializeSupportTest, ValuesWrittenWithOtherPrefixesReadTheSame) {
    // XML prefixes are free names. Here q1 and d1p1 are bound to the same two namespaces that
    // Namespaces declares, so the type has to be recognised by namespace and local name. The
    // binding of d1p1 follows its first use, which is allowed within one tag.
    const auto bytes = Bytes(Dict(Entry(
        "a", R"(<anyType xmlns:q1="http://www.w3.org/2001/XMLSchema" d1p1:type="q1:int" )"
             R"(xmlns:d1p1="http://www.w3.org/2001/XMLSchema-instance">42</anyType>)")));
    StoredDictionary dictionary;
    ASSERT_TRUE(XmlSerializeSupport::WriteFromXml(dictionary, bytes).Ok());
    EXPECT_EQ(ValueAs<int32_t>(dictionary, "a"), 42);
}

struct RejectedCase {
    const char* name;
    std::string bytes;
};

TEST(XmlSerializeSupportTest, RejectsFaultyOutsideBytesAndAssignsNothing) {
    const std::string typed = "<anyType " + Namespaces + " xsi:type=";
    // The leading zero byte is built with a count, because a literal starting with one would be
    // taken as an empty C string. 4294967296 is 2 to the 32nd and would turn into 0 if it were cut
    // to 32 bits. Element names are case-sensitive, so a lowercase root is another element, and
    // XML Schema spells infinity INF.
    const RejectedCase cases[] = {
        {"empty", ""},
        {"zero first", std::string(1, '\0') + "<Dictionary/>"},
        {"not well-formed", Bom + "<Dictionary><KeyValuePair>"},
        {"other root", Bom + "<dictionary/>"},
        {"other schema type", Dict(Entry("a", typed + R"("xsd:dateTime">2020-01-01</anyType>)"))},
        {"foreign type", Dict(Entry("a", typed + R"("Exploit">1</anyType>)"))},
        {"untyped value", Dict(Entry("a", "<anyType>1</anyType>"))},
        {"other instance namespace", Dict(Entry("a", R"(<anyType xmlns:x="urn:other" x:type="int">1</anyType>)"))},
        {"bad int", Dict(Entry("a", typed + R"("xsd:int">12x</anyType>)"))},
        {"int out of range", Dict(Entry("a", typed + R"("xsd:int">4294967296</anyType>)"))},
        {"bad bool", Dict(Entry("a", typed + R"("xsd:boolean">yes</anyType>)"))},
        {"lowercase infinity", Dict(Entry("a", typed + R"("xsd:double">inf</anyType>)"))},
        {"markup inside a value", Dict(Entry("a", typed + R"("xsd:string"><b/></anyType>)"))},
        {"text between entries", Dict("stray")},
    };
    for (const RejectedCase& rejected : cases) {
        SCOPED_TRACE(rejected.name);
        StoredDictionary dictionary;
        EXPECT_FALSE(XmlSerializeSupport::WriteFromXml(dictionary, Bytes(rejected.bytes)).Ok());
        // Each case breaks at or before its first entry, so nothing may have been assigned; a
        // fault further on would leave the entries read before it.
        EXPECT_TRUE(dictionary.empty());
    }
}

TEST(XmlSerializeSupportTest, RefusesValuesWithoutAnXmlForm) {
    // A pointer and a 16-bit integer are refused for their type. The third text is given its
    // length, so the zero byte stays inside it, and in the last call the value is fine but the key
    // holds a control character. XML 1.0 allows neither character, not even escaped.
    EXPECT_FALSE(XmlSerializeSupport::ToXml(Entries{{"a", StoredValue::Of(std::make_shared<int32_t>(1))}}).Ok());
    EXPECT_FALSE(XmlSerializeSupport::ToXml(Entries{{"a", StoredValue::Of<int16_t>(1)}}).Ok());
    EXPECT_FALSE(XmlSerializeSupport::ToXml(Entries{{"a", StoredValue::Of(std::string("a\0b", 3))}}).Ok());
    EXPECT_FALSE(XmlSerializeSupport::ToXml(Entries{{"bell\a", StoredValue::Of(true)}}).Ok());
}

TEST(XmlSerializeSupportTest, ALongDocumentIsFollowedByZeroBytesAndReadsBack) {
    Entries entries;
    // The 200 distinct keys give a document far longer than the 256 bytes of the empty case.
    for (int32_t i = 0; i < 200; ++i) entries.emplace_back("key" + std::to_string(i), StoredValue::Of(i));
    const auto bytes = XmlSerializeSupport::ToXml(entries);
    ASSERT_TRUE(bytes.Ok());
    const std::string document = Document(*bytes);
    // Strictly greater: at least one zero byte has to follow a document of this size too.
    EXPECT_GT(bytes->size(), document.size());
    StoredDictionary read;
    ASSERT_TRUE(XmlSerializeSupport::WriteFromXml(read, *bytes).Ok());
    EXPECT_EQ(read.size(), 200u);
    EXPECT_EQ(ValueAs<int32_t>(read, "key199"), 199);
}

}  // namespace
