#include "sdk/core/BrowserServiceHttp.h"

#include "engine/AsciiText.h"

#include <httplib.h>

#include <chrono>

namespace Tessera::Web {

namespace {

}  // namespace

std::string BrowserServiceAnswer::Header(std::string_view name) const {
    const auto found = headers.find(engine::AsciiLower(name));
    return found == headers.end() ? std::string() : found->second;
}

engine::Result<BrowserServiceAnswer> BrowserServiceHttp::Exchange(const std::string& host, uint16_t port,
                                                                  const std::string& path,
                                                                  const std::optional<std::string>& formBody,
                                                                  int timeoutMs) {
    httplib::Client client(host, port);
    const std::chrono::milliseconds timeout(timeoutMs);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    client.set_keep_alive(false);

    const httplib::Result result = formBody ? client.Post(path, *formBody, "application/x-www-form-urlencoded")
                                            : client.Get(path);
    if (!result) return engine::Fail("browser service: " + httplib::to_string(result.error()));
    if (result->body.size() > MaxAnswerBytes) return engine::Fail("browser service: answer too long");

    BrowserServiceAnswer answer;
    answer.status = result->status;
    for (const auto& [name, value] : result->headers) answer.headers[engine::AsciiLower(name)] = value;
    answer.body = result->body;
    return answer;
}

}  // namespace Tessera::Web
