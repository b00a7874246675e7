#include "sdk/storage/XmlSerializeSupport.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Tessera {

namespace {

constexpr const char* SchemaNamespace = "http://www.w3.org/2001/XMLSchema";
constexpr const char* InstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

template <class... Ts>
struct TypeList {};
using XmlTypes = TypeList<std::string, bool, int32_t, int64_t, float, double>;

template <class T>
constexpr std::string_view SchemaName() {
    if constexpr (std::is_same_v<T, std::string>) return "string";
    else if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, int32_t>) return "int";
    else if constexpr (std::is_same_v<T, int64_t>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else return "double";
}

// The stream the document is written to: its capacity starts at 256 bytes and grows to the larger of the
// needed size and twice the old capacity; the whole capacity is the result, zero bytes after the document.
class PaddedBuffer final : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override {
        const std::string_view text(static_cast<const char*>(data), size);
        // pugixml writes a carriage return of a text raw, and a reader turns it into a line feed; as a
        // character reference it reads back as itself. The raw document has no line breaks of its own.
        for (size_t start = 0; start < text.size();) {
            const size_t end = std::min(text.find('\r', start), text.size());
            Append(text.substr(start, end - start));
            if (end < text.size()) Append(CarriageReturn);
            start = end + 1;
        }
    }
    std::vector<uint8_t> Take() {
        bytes_.resize(capacity_, 0);
        return std::move(bytes_);
    }

private:
    static constexpr size_t MinimumCapacity = 256;
    static constexpr std::string_view CarriageReturn = "&#13;";

    void Append(std::string_view text) {
        const size_t needed = bytes_.size() + text.size();
        if (needed > capacity_) capacity_ = std::max({needed, capacity_ * 2, MinimumCapacity});
        bytes_.insert(bytes_.end(), text.begin(), text.end());
    }

    std::vector<uint8_t> bytes_;
    size_t capacity_ = 0;
};

bool CarriesInXml(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](unsigned char c) {
        return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
}

std::string_view TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\n\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\n\r") - first + 1);
}

template <class T>
std::string Format(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(value)) return "NaN";
            if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
        }
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, value);
        return std::string(text, written.ptr);
    }
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also takes "inf" and "nan", which XML Schema spells INF and NaN.
        if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return std::nullopt;
    }
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        text = TrimBlanks(text);
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
        return std::nullopt;
    } else {
        text = TrimBlanks(text);
        if constexpr (std::is_floating_point_v<T>) {
            if (text == "INF") return std::numeric_limits<T>::infinity();
            if (text == "-INF") return -std::numeric_limits<T>::infinity();
            if (text == "NaN") return std::numeric_limits<T>::quiet_NaN();
        }
        return ParseNumber<T>(text);
    }
}

void SetText(pugi::xml_node element, std::string_view text) {
    if (!text.empty()) element.text().set(std::string(text).c_str());
}

template <class T>
bool WriteAs(pugi::xml_node element, const StoredValue& value) {
    const auto typed = value.As<T>();
    if (!typed) return false;
    element.append_attribute("xsi:type") = ("xsd:" + std::string(SchemaName<T>())).c_str();
    SetText(element, Format(*typed));
    return true;
}

template <class... Ts>
bool WriteValue(pugi::xml_node element, const StoredValue& value, TypeList<Ts...>) {
    element.append_attribute("xmlns:xsd") = SchemaNamespace;
    element.append_attribute("xmlns:xsi") = InstanceNamespace;
    if (value.IsNull()) {
        element.append_attribute("xsi:nil") = "true";
        return true;
    }
    return (WriteAs<Ts>(element, value) || ...);
}

std::string_view NamespaceOf(pugi::xml_node node, std::string_view prefix) {
    const std::string declaration = prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix);
    for (; node; node = node.parent()) {
        if (const pugi::xml_attribute bound = node.attribute(declaration.c_str())) return bound.value();
    }
    return {};
}

// The attribute localName ("type", "nil") of the XML Schema instance namespace, whatever its prefix.
std::optional<std::string_view> InstanceAttribute(pugi::xml_node element, std::string_view localName) {
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        const auto colon = name.find(':');
        if (colon == std::string_view::npos || name.substr(colon + 1) != localName) continue;
        const std::string_view prefix = name.substr(0, colon);
        if (prefix != "xmlns" && NamespaceOf(element, prefix) == InstanceNamespace) return attribute.value();
    }
    return std::nullopt;
}

engine::Result<std::vector<pugi::xml_node>> Elements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element) {
            elements.push_back(child);
        } else if (!TrimBlanks(child.value()).empty()) {
            return engine::Fail(std::string("text in ") + parent.name());
        }
    }
    return elements;
}

engine::Result<pugi::xml_node> Single(pugi::xml_node parent, std::string_view name) {
    auto children = Elements(parent);
    if (!children) return engine::Fail(children.Error());
    if (children->size() != 1 || (*children)[0].name() != name)
        return engine::Fail(std::string(parent.name()) + " does not hold one " + std::string(name) + " element");
    return (*children)[0];
}

engine::Result<std::string> ScalarText(pugi::xml_node element) {
    std::string text;
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) return engine::Fail(std::string("element in ") + element.name());
        text += child.value();
    }
    return text;
}

template <class T>
engine::Result<StoredValue> ReadAs(std::string_view text) {
    auto value = Parse<T>(text);
    if (!value) return engine::Fail("'" + std::string(text) + "' is not a valid " + std::string(SchemaName<T>()));
    return StoredValue::Of(std::move(*value));
}

template <class... Ts>
engine::Result<StoredValue> ReadTyped(std::string_view type, std::string_view text, TypeList<Ts...>) {
    engine::Result<StoredValue> result = engine::Fail("unsupported value type " + std::string(type));
    (void)((type == SchemaName<Ts>() ? (result = ReadAs<Ts>(text), true) : false) || ...);
    return result;
}

engine::Result<std::string> ReadKey(pugi::xml_node key) {
    auto element = Single(key, "string");
    if (!element) return engine::Fail(element.Error());
    if (InstanceAttribute(*element, "nil")) return engine::Fail("a key is nil");
    return ScalarText(*element);
}

// Only the value types that the writer produces are read: outside bytes choose no other type.
engine::Result<StoredValue> ReadValue(pugi::xml_node value) {
    auto element = Single(value, "anyType");
    if (!element) return engine::Fail(element.Error());
    if (const auto nil = InstanceAttribute(*element, "nil"); nil && (TrimBlanks(*nil) == "true" || TrimBlanks(*nil) == "1"))
        return StoredValue{};
    const auto type = InstanceAttribute(*element, "type");
    if (!type) return engine::Fail("a value has no type");
    const auto colon = type->find(':');
    const std::string_view prefix = colon == std::string_view::npos ? std::string_view{} : type->substr(0, colon);
    const std::string_view local = colon == std::string_view::npos ? *type : type->substr(colon + 1);
    if (NamespaceOf(*element, prefix) != SchemaNamespace)
        return engine::Fail("unsupported value type " + std::string(*type));
    auto text = ScalarText(*element);
    if (!text) return engine::Fail(text.Error());
    return ReadTyped(local, *text, XmlTypes{});
}

engine::Result<std::pair<std::string, StoredValue>> ReadEntry(pugi::xml_node pair) {
    if (std::string_view(pair.name()) != "KeyValuePair")
        return engine::Fail("expected KeyValuePair, found " + std::string(pair.name()));
    auto parts = Elements(pair);
    if (!parts) return engine::Fail(parts.Error());
    if (parts->empty() || std::string_view((*parts)[0].name()) != "Key") return engine::Fail("no Key element");
    if (parts->size() < 2 || std::string_view((*parts)[1].name()) != "Value") return engine::Fail("no Value element");
    if (parts->size() > 2) return engine::Fail("unexpected element " + std::string((*parts)[2].name()));
    auto key = ReadKey((*parts)[0]);
    if (!key) return engine::Fail(key.Error());
    auto value = ReadValue((*parts)[1]);
    if (!value) return engine::Fail(value.Error());
    return std::pair(std::move(*key), std::move(*value));
}

}  // namespace

engine::Result<std::vector<uint8_t>> XmlSerializeSupport::Write(std::span<const Entry> entries) {
    pugi::xml_document document;
    pugi::xml_node dictionary = document.append_child("Dictionary");
    for (const auto& [key, value] : entries) {
        const std::string name(key);
        const auto text = value->As<std::string>();
        if (!CarriesInXml(key) || (text && !CarriesInXml(*text)))
            return engine::Fail("xml: entry '" + name + "' holds a character that XML cannot carry");
        pugi::xml_node pair = dictionary.append_child("KeyValuePair");
        SetText(pair.append_child("Key").append_child("string"), key);
        if (!WriteValue(pair.append_child("Value").append_child("anyType"), *value, XmlTypes{}))
            return engine::Fail("xml: the value of '" + name + "' has no XML form");
    }
    PaddedBuffer buffer;
    document.save(buffer, "", pugi::format_raw | pugi::format_no_declaration | pugi::format_write_bom,
                  pugi::encoding_utf8);
    return buffer.Take();
}

engine::Result<void> XmlSerializeSupport::Read(std::span<const uint8_t> buffer, const Assign& assign) {
    const auto end = std::find(buffer.begin(), buffer.end(), uint8_t{0});
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(buffer.data(), static_cast<size_t>(end - buffer.begin()),
                             pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!parsed)
        return engine::Fail(std::string("xml: ") + parsed.description() + " at byte " + std::to_string(parsed.offset));
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "Dictionary") return engine::Fail("xml: the root element is not Dictionary");
    auto pairs = Elements(root);
    if (!pairs) return engine::Fail("xml: " + pairs.Error());
    for (size_t index = 0; index < pairs->size(); ++index) {
        auto entry = ReadEntry((*pairs)[index]);
        if (!entry) return engine::Fail("xml: entry " + std::to_string(index + 1) + ": " + entry.Error());
        assign(std::move(entry->first), std::move(entry->second));
    }
    return {};
}

}  // namespace Tessera
