#pragma once
// Reading and writing of the wire records (any type of net/RecordFields.h's AllRecords).

#include "engine/Result.h"

#include <string>
#include <string_view>

namespace net {

namespace wire {
struct ResponseData;
struct ResponseObject;
struct ResponseErrorObject;
}  // namespace wire

/// A record read from the JSON text of one object. Missing lists read empty, missing records with
/// their defaults, missing texts as none; a value of the wrong kind counts as missing. Fails when
/// the text is not JSON or not an object.
template <typename T>
engine::Result<T> ReadRecord(std::string_view json);

/// The record as an indented JSON object in declared field order; a text holding none is null.
template <typename T>
std::string WriteRecord(const T& record);

/// The envelope of an answer read for its payload (`d` empty unless it is an object).
engine::Result<wire::ResponseObject> ReadResponseObject(std::string_view body);
/// The same envelope read for its error message (`d` none unless it is a text).
engine::Result<wire::ResponseErrorObject> ReadResponseErrorObject(std::string_view body);

}  // namespace net
