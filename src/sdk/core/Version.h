#pragma once
// A version of one to four numbers read from a text, compared number by number.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Tessera {

class Version {
public:
    /// Parts are split at '.' and ':' (empty parts kept); each of the first four is read as a decimal
    /// integer with blanks and a sign allowed, 0 when it does not read. The text form holds as many
    /// numbers as there were parts, at most four: "8:0" is "8.0", "abc" is "0".
    static Version Of(std::string_view text);

    int32_t Major() const { return major_; }
    int32_t Minor() const { return minor_; }
    int32_t Revision() const { return revision_; }
    int32_t Build() const { return build_; }
    const std::string& ToString() const { return versionString_; }
    int32_t GetHashCode() const;

    /// Versions are equal when their four numbers are, whatever their texts.
    bool Equals(const Version* other) const { return other && *this == *other; }
    /// The text is parsed with Of first.
    bool Equals(std::string_view text) const { return *this == Of(text); }
    friend bool operator==(const Version& a, const Version& b) { return a.Numbers() == b.Numbers(); }
    friend auto operator<=>(const Version& a, const Version& b) { return a.Numbers() <=> b.Numbers(); }

private:
    struct Quad {
        int32_t major, minor, revision, build;
        auto operator<=>(const Quad&) const = default;
    };
    Version(int32_t major, int32_t minor, int32_t revision, int32_t build, std::string versionString)
        : major_(major), minor_(minor), revision_(revision), build_(build), versionString_(std::move(versionString)) {}
    Quad Numbers() const { return {major_, minor_, revision_, build_}; }

    int32_t major_, minor_, revision_, build_;
    std::string versionString_;
};

}  // namespace Tessera
