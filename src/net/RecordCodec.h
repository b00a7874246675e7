#pragma once
// The JSON reader and writer over record shapes; WireCodec wraps them per record type.

#include "engine/Result.h"

#include <string>
#include <string_view>

namespace net::schema {

struct Type;

/// Fills the record at `target` (of shape `type`, freshly constructed) from `json`, leniently: unknown
/// keys are ignored and a value of the wrong kind counts as missing. Fails only when `json` is not
/// one JSON object.
engine::Result<void> ReadRecordJson(const Type& type, void* target, std::string_view json);

/// The record at `source` as indented JSON, fields in declared order.
std::string WriteRecordJson(const Type& type, const void* source);

}  // namespace net::schema
