#pragma once
// Formatting with named placeholders: "{name}" takes the source's value, or the result of the handler
// registered for a prefix the placeholder begins with; "{{" and "}}" are literal braces. A failing
// placeholder is logged and replaced by its own text; only a malformed format throws.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Tessera::Extensions {

using NamedSource = std::unordered_map<std::string, std::string>;
/// (prefix, placeholder text after the prefix, source or nullptr) → text. May throw; the placeholder
/// then stands for itself.
using NamedFormatDelegate =
    std::function<std::string(const std::string& prefix, const std::string& formatString, const NamedSource* source)>;

/// One readable property of an object source; an absent value renders as "Null".
struct NamedProperty {
    std::string name;
    std::optional<std::string> value;
};

class NamedFormatExtension {
public:
    static constexpr char LeftLiteralChar = '{';
    static constexpr char RightLiteralChar = '}';
    static constexpr const char* EscapedLeftLiteral = "{{";
    static constexpr const char* EscapedRightLiteral = "}}";

    /// Throws FormatException "Invalid Format: " + self for a lone or unclosed brace. The empty format
    /// gives the empty text. Placeholders are evaluated once per call each; any thread.
    static std::string NamedFormat(std::string_view self, const NamedSource* source);
    /// Objects list their properties through `std::vector<NamedProperty> NamedProperties() const`;
    /// nullptr is the empty source.
    template <class T>
        requires requires(const T& object) { { object.NamedProperties() } -> std::convertible_to<std::vector<NamedProperty>>; }
    static std::string NamedFormat(std::string_view self, const T* source) {
        const NamedSource map = source ? SourceOf(source->NamedProperties()) : NamedSource{};
        return NamedFormat(self, &map);
    }
    static NamedSource SourceOf(std::span<const NamedProperty> properties);

    /// Throws ArgumentException for an empty or blank prefix, or one holding a brace; an empty handler
    /// changes nothing. Replacing a prefix's handler keeps its place: earlier prefixes match first.
    static void AddHandler(std::string_view prefix, NamedFormatDelegate handler);
    static bool HandlerContains(std::string_view prefix);
    static void RemoveHandler(std::string_view prefix);
    static void RemoveAllHandlers();
};

}  // namespace Tessera::Extensions
