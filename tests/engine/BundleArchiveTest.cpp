/*
 * Checks the binary bundle format by writing archives, reading them back and damaging them. A
 * valid archive comes from BundleArchive::Write; where the manifest itself must be wrong,
 * WithManifest wraps hand-written JSON in a header whose sizes and CRC match, so Open gets past
 * those checks and reaches the one under test. The table compares the error text of Open. A wrong
 * inflated size passes Open and shows up only in Read.
 */
#include "engine/BundleArchive.h"

#include "support/CaseNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using engine::BundleArchive;
using engine::BundleFile;

// Lowest byte first: Little(2, 4) gives 02 00 00 00. The shift binds tighter than the mask, so
// each round keeps one byte.
std::string Little(std::uint64_t value, int width) {
    std::string out;
    for (int i = 0; i < width; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xff));
    return out;
}

std::uint32_t Crc(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

/// An archive with a manifest of our choosing, its header and CRC consistent with it.
std::string WithManifest(const std::string& manifest, const std::string& data) {
    // The header takes 24 bytes: magic at 0, version at 4, manifest size at 8, manifest CRC at 12,
    // data size at 16. The replace calls in the table rely on these offsets, as in replace(4, 4,
    // ...) for the version.
    return "CBDL" + Little(1, 4) + Little(manifest.size(), 4) + Little(Crc(manifest), 4) + Little(data.size(), 8) +
           manifest + data;
}

std::string Entry(const std::string& fields) {
    return R"({"format": 1, "assets": [{"name": "a.txt", "kind": "text", )" + fields + "}]}";
}

// Two files for the two ways of storing: five bytes of text stay as they are, while 400 equal
// letters are deflated. b.json also carries settings, whose space after the colon is gone when
// they are read back.
std::string Valid() {
    return BundleArchive::Write({{"a.txt", "text", "", "hello"}, {"b.json", "text", R"({"x": 1})", std::string(400, 'b')}});
}

TEST(BundleArchiveTest, WritesWhatItReadsBack) {
    auto archive = BundleArchive::Open(Valid());
    ASSERT_TRUE(archive) << archive.Error();
    ASSERT_EQ(archive->Entries().size(), 2u);
    const engine::BundleEntry& big = archive->Entries()[1];
    EXPECT_EQ(big.name, "b.json");
    EXPECT_EQ(big.settings, R"({"x":1})");
    EXPECT_TRUE(big.deflated);
    EXPECT_LT(big.size, 400u);
    EXPECT_EQ(archive->Read(big).Value(), std::string(400, 'b'));
    EXPECT_FALSE(archive->Entries()[0].deflated);
    EXPECT_EQ(archive->Read(*archive->Find("a.txt")).Value(), "hello");
    EXPECT_EQ(archive->Find("c.txt"), nullptr);
}

TEST(BundleArchiveTest, WritesTheSameBytesForTheSameFiles) { EXPECT_EQ(Valid(), Valid()); }

struct Corruption {
    const char* what;
    // A function rather than a string, so the archive is built when its case runs and not when the
    // table is registered.
    std::function<std::string()> archive;
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Corruption.
void PrintTo(const Corruption& value, std::ostream* out) { *out << value.what; }

class BundleArchiveCorruption : public testing::TestWithParam<Corruption> {};

TEST_P(BundleArchiveCorruption, IsRejectedWithAClearError) {
    auto archive = BundleArchive::Open(GetParam().archive());
    ASSERT_FALSE(archive);
    EXPECT_THAT(archive.Error(), testing::HasSubstr(GetParam().error));
}

std::string Flip(std::string bytes, std::size_t at) {
    bytes[at] = static_cast<char>(bytes[at] ^ 0x40);
    return bytes;
}

// Byte 30 is the seventh of the manifest, just past the 24-byte header, and the last byte belongs
// to the data of b.json, so the two flips hit two different CRCs. In the overflowing case 2 +
// 18446744073709551615 wraps to 1 in 64 bits, which would fit into 3 bytes, so the plain sum
// cannot decide. Where size is 0, a crc of 0 is correct, as the CRC-32 of no bytes is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BundleArchiveCorruption,
    testing::Values(
        Corruption{"empty", [] { return std::string(); }, "bundle: truncated: 0 bytes, the header alone has 24"},
        Corruption{"half a header", [] { return Valid().substr(0, 10); },
                   "bundle: truncated: 10 bytes, the header alone has 24"},
        Corruption{"bad magic", [] { return "PK\3\4" + Valid().substr(4); }, "bundle: bad magic (not a bundle archive)"},
        Corruption{"newer version", [] { return Valid().replace(4, 4, Little(2, 4)); },
                   "bundle: format version 2 is not supported (expected 1)"},
        Corruption{"last byte cut", [] { std::string a = Valid(); a.pop_back(); return a; },
                   "bundle: truncated: the header announces"},
        Corruption{"trailing byte", [] { return Valid() + "x"; }, "bundle: 1 bytes of trailing data after the archive"},
        Corruption{"huge data size", [] { return Valid().replace(16, 8, Little(~0ull, 8)); },
                   "bundle: truncated: the header announces"},
        Corruption{"manifest byte", [] { return Flip(Valid(), 30); }, "bundle: manifest CRC mismatch"},
        Corruption{"data byte", [] { std::string a = Valid(); return Flip(a, a.size() - 1); },
                   "bundle: asset 'b.json': CRC mismatch"},
        Corruption{"manifest not JSON", [] { return WithManifest("{\"format\": 1, ", ""); },
                   "bundle: manifest is not JSON"},
        Corruption{"manifest nests deep", [] { return WithManifest(std::string(100, '[') + std::string(100, ']'), ""); },
                   "bundle: manifest nests deeper than 64 levels"},
        Corruption{"other format", [] { return WithManifest(R"({"format": 2, "assets": []})", ""); },
                   "bundle: manifest: 'format' is not 1"},
        Corruption{"no asset list", [] { return WithManifest(R"({"format": 1})", ""); },
                   "bundle: manifest: 'assets' is not a list"},
        Corruption{"nameless asset", [] { return WithManifest(R"({"format": 1, "assets": [{"kind": "text"}]})", ""); },
                   "bundle: manifest: asset 0: 'name' is not a non-empty string"},
        Corruption{"kindless asset",
                   [] { return WithManifest(R"({"format": 1, "assets": [{"name": "a.txt", "kind": 3}]})", ""); },
                   "bundle: manifest: asset 'a.txt': 'kind' is not a non-empty string"},
        Corruption{"negative offset", [] { return WithManifest(Entry(R"("offset": -1, "size": 1, "crc": 0)"), "x"); },
                   "bundle: manifest: asset 'a.txt': 'offset', 'size' and 'crc' must be unsigned integers"},
        Corruption{"bytes past the data", [] { return WithManifest(Entry(R"("offset": 1, "size": 5, "crc": 0)"), "abc"); },
                   "bundle: manifest: asset 'a.txt': bytes 1+5 lie outside the data section of 3 bytes"},
        Corruption{"overflowing size",
                   [] { return WithManifest(Entry(R"("offset": 2, "size": 18446744073709551615, "crc": 0)"), "abc"); },
                   "bundle: manifest: asset 'a.txt': bytes 2+18446744073709551615 lie outside the data section of 3 bytes"},
        Corruption{"settings not an object",
                   [] { return WithManifest(Entry(R"("offset": 0, "size": 0, "crc": 0, "settings": [])"), ""); },
                   "bundle: manifest: asset 'a.txt': 'settings' is not an object"},
        Corruption{"unknown compression",
                   [] { return WithManifest(Entry(R"("offset": 0, "size": 0, "crc": 0, "compression": "lzma")"), ""); },
                   "bundle: manifest: asset 'a.txt': unknown compression 'lzma'"},
        Corruption{"inflation bomb",
                   [] {
                       // Deflate shrinks data by a factor of about 1032 at best, so one stored
                       // byte cannot stand for 99999999999. The crc of 0 does not match "x"
                       // either, so the size check has to come before the CRC check for this error
                       // to appear.
                       return WithManifest(
                           Entry(R"("offset": 0, "size": 1, "crc": 0, "compression": "deflate", "rawSize": 99999999999)"),
                           "x");
                   },
                   "bundle: manifest: asset 'a.txt': 1 bytes cannot inflate to 99999999999"},
        Corruption{"same name twice",
                   [] {
                       return WithManifest(R"({"format": 1, "assets": [)"
                                           R"({"name": "a", "kind": "text", "offset": 0, "size": 0, "crc": 0},)"
                                           R"({"name": "a", "kind": "text", "offset": 0, "size": 0, "crc": 0}]})",
                                           "");
                   },
                   "bundle: manifest: asset name 'a' appears twice"}),
    testing_support::NameFromWhat());

TEST(BundleArchiveTest, AnEntryThatDoesNotInflateToItsSizeFailsToRead) {
    std::string raw(200, 'z');
    // size goes in as the room available and comes back as the length compress used, so the string
    // must be cut to it before the CRC is taken.
    uLongf size = compressBound(raw.size());
    std::string deflated(size, '\0');
    compress(reinterpret_cast<Bytef*>(deflated.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    deflated.resize(size);
    // The CRC covers the stored, deflated bytes and is right, and rawSize is believable, so Open
    // accepts the entry. Only inflating reveals 200 bytes where 150 were announced.
    const std::string manifest = Entry(R"("offset": 0, "size": )" + std::to_string(size) + R"(, "crc": )" +
                                       std::to_string(Crc(deflated)) + R"(, "compression": "deflate", "rawSize": 150)");
    auto archive = BundleArchive::Open(WithManifest(manifest, deflated));
    ASSERT_TRUE(archive) << archive.Error();
    EXPECT_EQ(archive->Read(archive->Entries()[0]).Error(), "bundle: asset 'a.txt': stored bytes do not inflate to 150 bytes");
}

}  // namespace
