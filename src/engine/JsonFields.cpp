/*
 * Turns component fields into JSON and back. The writer replaces pointers, which JSON cannot hold,
 * with small reference objects, and puts outside objects and held assets into the capture tables
 * under the index it writes. The reader looks such references up in the node and asset targets,
 * which therefore need the same entries in the same order. A read that returns false leaves the
 * caller's value as it was, so defaults survive missing or ill-typed fields.
 */
#include "engine/JsonFields.h"

#include "engine/Object.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace engine {
namespace {

using nlohmann::json;

// An empty object passes, so callers that need a certain key must look for it themselves.
bool HasOnly(const json& value, std::initializer_list<const char*> allowed) {
    for (const auto& item : value.items())
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* key) { return item.key() == key; }) ==
            allowed.end())
            return false;
    return true;
}

// out needs room for maximum numbers. Entries past the end of a shorter array are not written,
// which is how callers supply defaults for optional components.
bool ReadNumbers(const json* field, float* out, std::size_t minimum, std::size_t maximum) {
    if (!field || !field->is_array() || field->size() < minimum || field->size() > maximum) return false;
    for (const auto& item : *field)
        if (!item.is_number()) return false;
    for (std::size_t i = 0; i < field->size(); ++i) out[i] = (*field)[i].get<float>();
    return true;
}

// Parentheses matter here: with braces the library could wrap the list in a second, one-element
// array.
json Numbers(std::initializer_list<float> values) { return json(values); }

}  // namespace

// The name is required and must be text: {"asset": "a", "sub": "b"} is accepted, while {"sub":
// "b"}, {"asset": 3} and an object with both "asset" and "builtin" are not.
std::optional<AssetReference> AssetReferenceOf(const json& value) {
    if (!value.is_object() || value.size() > 2 || !HasOnly(value, {"asset", "builtin", "sub"}) ||
        (value.contains("asset") && value.contains("builtin")))
        return std::nullopt;
    auto sub = value.find("sub");
    if (sub != value.end() && !sub->is_string()) return std::nullopt;
    AssetReference reference;
    if (auto asset = value.find("asset"); asset != value.end() && asset->is_string()) {
        reference.name = asset->get<std::string>();
    } else if (auto builtin = value.find("builtin"); builtin != value.end() && builtin->is_string()) {
        reference.origin = AssetReference::Origin::Builtin;
        reference.name = builtin->get<std::string>();
    } else {
        return std::nullopt;
    }
    if (sub != value.end()) reference.sub = sub->get<std::string>();
    return reference;
}

// Lookups in AssetTargets::byReference use this exact text, so the map has to be filled with keys
// made here. The line break parts name from sub and is there even without a sub: asset "a" gives
// "asset:a" plus a line break.
std::string ReferenceKey(const AssetReference& reference) {
    return (reference.origin == AssetReference::Origin::Builtin ? "builtin:" : "asset:") + reference.name + "\n" +
           reference.sub;
}

// Checks the shape only, not whether the target exists. An id may be negative, but "object" is an
// index into a list and has to be unsigned.
bool IsNodeReference(const json& value) {
    if (!value.is_object() || value.size() != 1) return false;
    const std::string& key = value.begin().key();
    const json& target = value.begin().value();
    return (key == "node" && target.is_number_integer()) || (key == "path" && target.is_string()) ||
           (key == "object" && target.is_number_unsigned());
}

// Scans the text without recursion and stops at the first bracket that goes too deep: "[[1]]"
// passes with limit 2 and fails with limit 1. It does not tell whether the text is valid JSON.
bool JsonNestingWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skipping the character after a backslash keeps an escaped quote from ending the
            // string, after which brackets inside the text would be counted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// ---- Reader

const json* JsonFieldReader::Field(std::string_view key) const {
    // Null fields behave like an empty object: no key is found.
    if (!fields_.is_object()) return nullptr;
    auto found = fields_.find(key);
    return found == fields_.end() ? nullptr : &*found;
}

// True also for a null or ill-typed value, so a Read of the same key can still fail.
bool JsonFieldReader::Has(std::string_view key) const { return Field(key) != nullptr; }

bool JsonFieldReader::Read(std::string_view key, bool& value) const {
    const json* field = Field(key);
    if (!field || !field->is_boolean()) return false;
    value = field->get<bool>();
    return true;
}

bool JsonFieldReader::Read(std::string_view key, std::int32_t& value) const {
    const json* field = Field(key);
    if (!field || !field->is_number_integer()) return false;
    // An unsigned value above the 64-bit signed maximum is capped before the cast. Otherwise
    // 18446744073709551615 would turn into -1 and pass the range check below.
    const auto wide = field->is_number_unsigned() ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                        field->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                                                  : field->get<std::int64_t>();
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
        return false;
    value = static_cast<std::int32_t>(wide);
    return true;
}

bool JsonFieldReader::Read(std::string_view key, float& value) const {
    const json* field = Field(key);
    if (!field || !field->is_number()) return false;
    value = field->get<float>();
    return true;
}

bool JsonFieldReader::Read(std::string_view key, std::string& value) const {
    const json* field = Field(key);
    if (!field || !field->is_string()) return false;
    value = field->get<std::string>();
    return true;
}

bool JsonFieldReader::Read(std::string_view key, Vector2& value) const {
    float numbers[2];
    if (!ReadNumbers(Field(key), numbers, 2, 2)) return false;
    value = {numbers[0], numbers[1]};
    return true;
}

bool JsonFieldReader::Read(std::string_view key, Vector3& value) const {
    // Two numbers are enough, z then being 0: [1, 2] reads as (1, 2, 0).
    float numbers[3] = {0, 0, 0};
    if (!ReadNumbers(Field(key), numbers, 2, 3)) return false;
    value = {numbers[0], numbers[1], numbers[2]};
    return true;
}

bool JsonFieldReader::Read(std::string_view key, Color& value) const {
    // Alpha is optional and defaults to 1, so [1, 0, 0] reads as (1, 0, 0, 1).
    float numbers[4] = {1, 1, 1, 1};
    if (!ReadNumbers(Field(key), numbers, 3, 4)) return false;
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

bool JsonFieldReader::Read(std::string_view key, std::vector<std::string>& value) const {
    const json* field = Field(key);
    if (!field || !field->is_array()) return false;
    // Checked first because the conversion below throws on an item of another type. One bad item
    // rejects the list; an empty array is a valid, empty list.
    for (const auto& item : *field)
        if (!item.is_string()) return false;
    value = field->get<std::vector<std::string>>();
    return true;
}

bool JsonFieldReader::Read(std::string_view key, std::vector<float>& value) const {
    const json* field = Field(key);
    if (!field || !field->is_array()) return false;
    for (const auto& item : *field)
        if (!item.is_number()) return false;
    value = field->get<std::vector<float>>();
    return true;
}

// The result says whether the value is a well-formed reference, not whether its target was found.
// {"node": 7} with no node 7 in the tables sets node to nullptr and still returns true.
bool JsonFieldReader::ResolveNode(const json& value, Object*& node) const {
    if (value.is_null()) {
        node = nullptr;
        return true;
    }
    if (!IsNodeReference(value)) return false;
    const std::string& kind = value.begin().key();
    const json& target = value.begin().value();
    if (kind == "node") {
        auto found = nodes_.byId.find(target.get<std::int64_t>());
        node = found == nodes_.byId.end() ? nullptr : found->second;
    } else if (kind == "path") {
        node = nodes_.root ? nodes_.root->Find(target.get<std::string>()) : nullptr;
    } else {
        const auto index = target.get<std::uint64_t>();
        // Get is asked at read time, and an index past the end gives nullptr.
        node = index < nodes_.outside.size() ? nodes_.outside[index].Get() : nullptr;
    }
    return true;
}

bool JsonFieldReader::Read(std::string_view key, Object*& value) const {
    const json* field = Field(key);
    return field && ResolveNode(*field, value);
}

bool JsonFieldReader::Read(std::string_view key, std::vector<Object*>& value) const {
    const json* field = Field(key);
    if (!field || !field->is_array()) return false;
    // Resolved into a local list, so a malformed item leaves the caller's list whole. Targets not
    // found stay as nullptr in their slots, keeping the positions of the others.
    std::vector<Object*> nodes(field->size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (!ResolveNode((*field)[i], nodes[i])) return false;
    value = std::move(nodes);
    return true;
}

// Takes null, a named reference or {"shared": k}. As with nodes, a well-formed reference to an
// unknown asset clears the value and returns true.
bool JsonFieldReader::Read(std::string_view key, std::shared_ptr<Asset>& value) const {
    const json* field = Field(key);
    if (!field) return false;
    if (field->is_null()) {
        value = nullptr;
        return true;
    }
    if (auto reference = AssetReferenceOf(*field)) {
        auto found = assets_.byReference.find(ReferenceKey(*reference));
        value = found == assets_.byReference.end() ? nullptr : found->second;
        return true;
    }
    if (field->is_object() && field->size() == 1 && field->contains("shared") && (*field)["shared"].is_number_unsigned()) {
        const auto index = (*field)["shared"].get<std::uint64_t>();
        value = index < assets_.held.size() ? assets_.held[index] : nullptr;
        return true;
    }
    return false;
}

// ---- Writer

JsonFieldWriter::JsonFieldWriter(json& fields, CaptureTables& tables) : fields_(fields), tables_(tables) {
    // Discards what the JSON held before and makes it an object even when a component writes
    // nothing.
    fields_ = json::object();
}

// Writing a key again replaces its earlier value.
void JsonFieldWriter::Write(std::string_view key, bool value) { fields_[std::string(key)] = value; }
void JsonFieldWriter::Write(std::string_view key, std::int32_t value) { fields_[std::string(key)] = value; }
void JsonFieldWriter::Write(std::string_view key, float value) { fields_[std::string(key)] = value; }
void JsonFieldWriter::Write(std::string_view key, std::string_view value) { fields_[std::string(key)] = value; }
void JsonFieldWriter::Write(std::string_view key, Vector2 value) { fields_[std::string(key)] = Numbers({value.x, value.y}); }
void JsonFieldWriter::Write(std::string_view key, Vector3 value) {
    fields_[std::string(key)] = Numbers({value.x, value.y, value.z});
}
void JsonFieldWriter::Write(std::string_view key, Color value) {
    fields_[std::string(key)] = Numbers({value.r, value.g, value.b, value.a});
}
void JsonFieldWriter::Write(std::string_view key, const std::vector<std::string>& value) {
    fields_[std::string(key)] = value;
}
void JsonFieldWriter::Write(std::string_view key, const std::vector<float>& value) { fields_[std::string(key)] = value; }

// Expects the ids of the captured tree to be complete. The first outside object becomes {"object":
// 0}; one referred to twice gets two entries, which both lead to it.
json JsonFieldWriter::NodeReference(const Object* node) {
    if (!node) return nullptr;
    if (auto inside = tables_.ids.find(node); inside != tables_.ids.end()) return {{"node", inside->second}};
    tables_.outside.emplace_back(const_cast<Object*>(node));
    // The index is stored as an unsigned number, which IsNodeReference requires.
    return {{"object", tables_.outside.size() - 1}};
}

void JsonFieldWriter::Write(std::string_view key, const Object* value) { fields_[std::string(key)] = NodeReference(value); }

void JsonFieldWriter::Write(std::string_view key, const std::vector<Object*>& value) {
    json nodes = json::array();
    // Null entries are written too, so the list keeps its length and order.
    for (const Object* node : value) nodes.push_back(NodeReference(node));
    fields_[std::string(key)] = std::move(nodes);
}

void JsonFieldWriter::Write(std::string_view key, const std::shared_ptr<Asset>& value) {
    if (!value) {
        fields_[std::string(key)] = nullptr;
        return;
    }
    // The table shares ownership, which keeps the asset alive until it is read back, and the
    // reader hands out this same asset rather than a copy.
    tables_.held.push_back(value);
    fields_[std::string(key)] = {{"shared", tables_.held.size() - 1}};
}

}  // namespace engine
