/*
 * Runs two raw socket servers, each with a thread that polls a loopback listener in turns of 10
 * milliseconds so that it notices the stop flag. RawServer handles one connection after another on
 * that thread, while KeepAliveServer gives each connection its own thread, because an open one may
 * stay idle for long. Both destructors raise the flag and join the threads before they close the
 * listener, so no thread polls a closed descriptor.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace sdk_net_test {

namespace {

// The socket is bound but not listening; the caller owns it and must close it.
int BoundSocket(int& port) {
    const int socketFd = socket(AF_INET, SOCK_STREAM, 0);
    if (socketFd < 0) throw std::runtime_error("test server: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    if (bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("test server: bind failed");
    socklen_t length = sizeof address;
    getsockname(socketFd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return socketFd;
}

}  // namespace

RawServer::RawServer(std::string answer, bool waitForHead) : answer_(std::move(answer)), waitForHead_(waitForHead) {
    listener_ = BoundSocket(port_);
    // Listening begins before the thread does, so a client can connect as soon as the constructor
    // returns and wait in the backlog.
    listen(listener_, 16);
    thread_ = std::thread([this] { Serve(); });
}

RawServer::~RawServer() {
    stopping_.store(true);
    thread_.join();
    close(listener_);
}

void RawServer::Serve() {
    while (!stopping_.load()) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 10) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        accepted_.fetch_add(1);
        std::string head;
        char buffer[4096];
        // Searching all the bytes collected so far finds the blank line even when it is split
        // between two reads.
        while (waitForHead_ && head.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE
        // and end the test process.
        send(connection, answer_.data(), answer_.size(), MSG_NOSIGNAL);
        if (!waitForHead_) {
            // The request was not read: closing now could reset the connection before the answer
            // arrives. End the answer and wait for the client to close first.
            shutdown(connection, SHUT_WR);
            pollfd reading{connection, POLLIN, 0};
            while (!stopping_.load() && (poll(&reading, 1, 10) <= 0 || recv(connection, buffer, sizeof buffer, 0) > 0)) {}
        }
        shutdown(connection, SHUT_RDWR);
        close(connection);
    }
}

KeepAliveServer::KeepAliveServer(Close close, int request) : close_(close), request_(request) {
    listener_ = BoundSocket(port_);
    listen(listener_, 16);
    thread_ = std::thread([this] { Serve(); });
}

KeepAliveServer::~KeepAliveServer() {
    stopping_.store(true);
    thread_.join();
    // The accepting thread has ended by now, so the vector can no longer grow during this loop.
    for (auto& conversation : conversations_) conversation.join();
    close(listener_);
}

void KeepAliveServer::Serve() {
    while (!stopping_.load()) {
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 10) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        accepted_.fetch_add(1);
        conversations_.emplace_back([this, connection] { Converse(connection); });
    }
}

void KeepAliveServer::Converse(int connection) {
    std::string pending;
    while (ReadRequest(connection, pending)) {
        // The counter covers all connections and numbers from 1. With request_ 2 and AfterReading,
        // the first request gets the body "1", the second is dropped, and a third on a new
        // connection gets "3".
        const int number = requests_.fetch_add(1) + 1;
        if (number == request_ && close_ == Close::AfterReading) break;
        const std::string body = std::to_string(number);
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                   "\r\nContent-Type: text/plain\r\n\r\n" + body;
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        if (number == request_) break;
    }
    close(connection);
    // Counted after the close, so a test that sees the number go up knows the connection is
    // already closed.
    closed_.fetch_add(1);
}

bool KeepAliveServer::ReadRequest(int connection, std::string& pending) {
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    std::size_t length = 0;
    while (true) {
        if (headEnd == std::string::npos && (headEnd = pending.find("\r\n\r\n")) != std::string::npos) {
            const std::size_t field = pending.find("Content-Length: ");
            // A match beyond the head belongs to the body and is ignored. The value starts 16
            // characters on, the length of the searched text; without the field the body counts as
            // empty.
            if (field != std::string::npos && field < headEnd) length = std::stoul(pending.substr(field + 16));
        }
        if (headEnd != std::string::npos && pending.size() >= headEnd + 4 + length) {
            // Bytes past this request stay in pending for the next call. A head ending at 100 with
            // a 4-byte body takes 108 bytes.
            pending.erase(0, headEnd + 4 + length);
            return true;
        }
        if (stopping_.load()) return false;
        pollfd reading{connection, POLLIN, 0};
        if (poll(&reading, 1, 10) <= 0) continue;
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        pending.append(buffer, static_cast<std::size_t>(n));
    }
}

int RefusingPort() {
    int port = 0;
    const int socketFd = BoundSocket(port);
    // Closing frees the port, so a connection attempt is refused unless another process takes it
    // first.
    close(socketFd);
    return port;
}

}  // namespace sdk_net_test
