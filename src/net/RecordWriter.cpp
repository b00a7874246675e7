// Writes records through nlohmann's insertion-ordered document, so that keys keep declared order.

#include "net/RecordCodec.h"

#include "net/RecordSchema.h"

#include <nlohmann/json.hpp>

namespace net::schema {

namespace {

using ordered_json = nlohmann::ordered_json;

// Builds the document depth first, one call per value. The source must point at an object of
// exactly the type described, as each case casts it unchecked.
ordered_json Value(const Type& type, const void* source) {
    switch (type.kind) {
    case Kind::Text: {
        const auto& text = *static_cast<const wire::Text*>(source);
        return text ? ordered_json(*text) : ordered_json(nullptr);
    }
    case Kind::String: return *static_cast<const std::string*>(source);
    case Kind::Int32:
    case Kind::Enum: return *static_cast<const int32_t*>(source);
    case Kind::Int64: return *static_cast<const int64_t*>(source);
    case Kind::Bool: return *static_cast<const bool*>(source);
    case Kind::OptionalInt64: {
        const auto& number = *static_cast<const std::optional<int64_t>*>(source);
        return number ? ordered_json(*number) : ordered_json(nullptr);
    }
    case Kind::OptionalRecord: {
        // The index is ignored for an optional record; at returns nullptr when it is empty, which
        // becomes a null.
        const void* record = type.at(source, 0);
        return record ? Value(*type.element, record) : ordered_json(nullptr);
    }
    case Kind::List: {
        ordered_json list = ordered_json::array();
        // An empty list is written as [], not as null.
        for (std::size_t i = 0, n = type.size(source); i < n; ++i) list.push_back(Value(*type.element, type.at(source, i)));
        return list;
    }
    case Kind::Record: break;
    }
    // Every described field is written, defaults included: a zero stays 0 and a none Text becomes
    // null. The reader drops that null, so a fresh record reads back as none.
    ordered_json record = ordered_json::object();
    for (const Field& field : type.fields)
        record.emplace(std::string(field.name), Value(*field.type, static_cast<const char*>(source) + field.offset));
    return record;
}

}  // namespace

// Indents by two spaces and leaves non-ASCII characters as UTF-8 instead of escaping them.
std::string WriteRecordJson(const Type& type, const void* source) {
    // Invalid UTF-8 in a text is replaced rather than thrown on: a body is always written.
    return Value(type, source).dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace net::schema
