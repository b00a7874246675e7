// Feeds arbitrary bytes to the envelope and payload readers: bad input must give an error, never a
// crash, and whatever reads must write back to text that reads again.

#include "net/ResponseData.h"
#include "net/WireCodec.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    auto envelope = net::ReadResponseObject(text);
    auto error = net::ReadResponseErrorObject(text);
    if (envelope.Ok() != error.Ok()) std::abort();  // both readings see the same object

    if (auto payload = net::ReadRecord<net::wire::ResponseData>(text); payload.Ok()) {
        if (!net::ReadRecord<net::wire::ResponseData>(net::WriteRecord(*payload)).Ok()) std::abort();
    }
    return 0;
}
