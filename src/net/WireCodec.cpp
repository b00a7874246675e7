/*
 * Turns wire records into JSON text and back by passing the record's address and its schema type
 * to the schema reader and writer. The two envelope readers are plain calls of ReadRecord.
 */
#include "net/WireCodec.h"

#include "net/RecordCodec.h"
#include "net/RecordSchema.h"

namespace net {

template <typename T>
engine::Result<T> ReadRecord(std::string_view json) {
    T record{};
    // The record is filled in place, so on failure it may be half read; it is dropped and the
    // caller gets the error alone.
    if (auto read = schema::ReadRecordJson(schema::TypeOf<T>(), &record, json); !read)
        return engine::Fail(read.Error());
    return record;
}

template <typename T>
std::string WriteRecord(const T& record) {
    return schema::WriteRecordJson(schema::TypeOf<T>(), &record);
}

engine::Result<wire::ResponseObject> ReadResponseObject(std::string_view body) {
    return ReadRecord<wire::ResponseObject>(body);
}

engine::Result<wire::ResponseErrorObject> ReadResponseErrorObject(std::string_view body) {
    return ReadRecord<wire::ResponseErrorObject>(body);
}

// Every record type, so that the header stays free of the JSON library.
#define NET_INSTANTIATE(T) \
    template engine::Result<wire::T> ReadRecord<wire::T>(std::string_view); \
    template std::string WriteRecord<wire::T>(const wire::T&);
NET_WIRE_RECORDS(NET_INSTANTIATE)
#undef NET_INSTANTIATE

}  // namespace net
