#include "sdk/core/BrowserServiceHttp.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>

namespace Tessera::Web {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

std::string BrowserServiceAnswer::Header(std::string_view name) const {
    const auto found = headers.find(Lower(name));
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
    for (const auto& [name, value] : result->headers) answer.headers[Lower(name)] = value;
    answer.body = result->body;
    return answer;
}

}  // namespace Tessera::Web
