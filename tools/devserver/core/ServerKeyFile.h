#pragma once
// The server's key pair kept in a PEM file, so that a client configured once keeps working.

#include "devserver/signing/ServerKeyPair.h"
#include "engine/Result.h"

#include <string>

namespace devserver {

class ServerKeyFile {
public:
    static constexpr int KeyBits = 2048;

    /// Reads the pair from `path`; when the file does not exist, makes a new pair and writes it there,
    /// readable by its owner only.
    static engine::Result<ServerKeyPair> LoadOrCreate(const std::string& path);
};

}  // namespace devserver
