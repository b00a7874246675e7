/*
 * Converts the download bookkeeping between row lists and JSON text of the form {"contents":
 * [...]}. Both Write overloads build an array of objects and wrap it with Dump; both readers go
 * through ReadRows, which takes the row parser as a parameter. Text without a readable list fails
 * as a whole, while a bad row is logged and left out, so a successful result can hold fewer rows
 * than the text. The keys written and the keys parsed must stay the same, or rows saved earlier
 * are dropped on reading.
 */
#include "content/MetadataJson.h"

#include "content/DownloadedFile.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

namespace {

using Json = nlohmann::ordered_json;

// A missing key, a wrong type and a number outside the int32 range all give nullopt. A number
// written as 1.0 counts as floating point and is refused too.
std::optional<int32_t> IntField(const Json& row, const char* key) {
    const auto field = row.find(key);
    if (field == row.end() || !field->is_number_integer()) return std::nullopt;
    // Large unsigned values need their own test: 18446744073709551615 read as int64_t would become
    // -1 and pass the range check below.
    if (field->is_number_unsigned()) {
        const auto value = field->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        return static_cast<int32_t>(value);
    }
    const auto value = field->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<std::string> TextField(const Json& row, const char* key) {
    const auto field = row.find(key);
    if (field == row.end() || !field->is_string()) return std::nullopt;
    return field->get<std::string>();
}

std::optional<MasterMetadata> MasterRow(const Json& row) {
    if (!row.is_object()) return std::nullopt;
    const auto id = IntField(row, "id");
    const auto name = TextField(row, "name");
    const auto hash = TextField(row, "hash");
    const auto size = IntField(row, "size");
    const auto version = IntField(row, "version");
    const auto uri = TextField(row, "uri");
    // Every field is required, so one absent or mistyped field rejects the row. Zero and empty
    // text are present values and pass this test; keys not looked up are ignored.
    if (!id || !name || !hash || !size || !version || !uri) return std::nullopt;
    return MasterMetadata(*id, *name, *hash, *size, *version, *uri);
}

std::optional<MasterResource> ResourceRow(const Json& row) {
    if (!row.is_object()) return std::nullopt;
    const auto id = IntField(row, "id");
    const auto os = IntField(row, "os");
    const auto type = IntField(row, "type");
    const auto name = TextField(row, "name");
    const auto hash = TextField(row, "hash");
    const auto size = IntField(row, "size");
    const auto version = IntField(row, "version");
    const auto uri = TextField(row, "uri");
    if (!id || !os || !type || !name || !hash || !size || !version || !uri) return std::nullopt;
    return MasterResource(*id, *os, static_cast<ResourceEnums>(*type), *name, *hash, *size, *version, *uri);
}

template <typename Row, typename ParseRow>
engine::Result<std::vector<Row>> ReadRows(const std::string& text, ParseRow parseRow) {
    // With exceptions off, a syntax error yields a discarded value, which is turned into a failed
    // Result.
    const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return engine::Fail("download bookkeeping: the text is not JSON");
    // A document that is not an object gets end() as well, so one check covers it and a missing
    // key.
    const auto contents = json.is_object() ? json.find("contents") : json.end();
    if (contents == json.end() || !contents->is_array())
        return engine::Fail("download bookkeeping: 'contents' is not a list");
    std::vector<Row> rows;
    for (std::size_t i = 0; i < contents->size(); ++i) {
        std::optional<Row> row = parseRow((*contents)[i]);
        if (!row) {
            // The row number in both warnings counts from 0.
            engine::Log(engine::LogLevel::Warning,
                        "download bookkeeping: row " + std::to_string(i) + " is malformed and dropped");
        } else if (!DownloadedFile::IsValidHash(row->Hash())) {
            // The hash is tested here, once for both row types, so no row with an invalid hash
            // reaches the caller.
            engine::Log(engine::LogLevel::Warning,
                        "download bookkeeping: row " + std::to_string(i) + " has no valid hash and is dropped");
        } else {
            rows.push_back(std::move(*row));
        }
    }
    return rows;
}

std::string Dump(Json rows) {
    Json document = Json::object();
    document["contents"] = std::move(rows);
    // dump throws when a string is not valid UTF-8.
    return document.dump();
}

}  // namespace

std::string MetadataJson::Write(const std::vector<MasterMetadata>& rows) {
    // Starting from an explicit array matters for an empty list: a default Json is null, which
    // ReadRows would refuse as not a list, while this writes {"contents":[]}.
    Json list = Json::array();
    for (const MasterMetadata& row : rows)
        list.push_back({{"id", row.Id()}, {"name", row.Name()}, {"hash", row.Hash()},
                        {"size", row.Size()}, {"version", row.Version()}, {"uri", row.Uri()}});
    return Dump(std::move(list));
}

std::string MetadataJson::Write(const std::vector<MasterResource>& rows) {
    Json list = Json::array();
    // The type is written as its number, which ResourceRow casts back to the enum; renumbering
    // ResourceEnums would change the meaning of text already written.
    for (const MasterResource& row : rows)
        list.push_back({{"id", row.Id()}, {"os", row.Os()}, {"type", static_cast<int32_t>(row.Type())},
                        {"name", row.Name()}, {"hash", row.Hash()}, {"size", row.Size()},
                        {"version", row.Version()}, {"uri", row.Uri()}});
    return Dump(std::move(list));
}

engine::Result<std::vector<MasterMetadata>> MetadataJson::ReadMasters(const std::string& text) {
    return ReadRows<MasterMetadata>(text, MasterRow);
}

engine::Result<std::vector<MasterResource>> MetadataJson::ReadResources(const std::string& text) {
    return ReadRows<MasterResource>(text, ResourceRow);
}
