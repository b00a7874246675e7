#include "sdk/core/BrowserServiceHttp.h"

#include "engine/AsciiText.h"

#include <httplib.h>

#include <cerrno>
#include <chrono>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Tessera::Web {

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
    answer.body = std::move(result->body);
    return answer;
}

bool BrowserServiceHttp::Listening(const std::string& host, uint16_t port, int timeoutMs) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return false;
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    bool accepted = connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (!accepted && errno == EINPROGRESS) {
        pollfd waiting{socket, POLLOUT, 0};
        int error = 0;
        socklen_t size = sizeof error;
        accepted = poll(&waiting, 1, timeoutMs) == 1 && getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 &&
                   error == 0;
    }
    close(socket);
    return accepted;
}

}  // namespace Tessera::Web
