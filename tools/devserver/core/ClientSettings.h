#pragma once
// The client's development settings made to match this server: its public key put into them.

#include "engine/Result.h"

#include <filesystem>
#include <string>

namespace devserver {

class ClientSettings {
public:
    /// Copies the settings file `source` to `target` with "publicKey" set to the key (XML key-value
    /// form); every other setting is kept. `target` is written only when its content changes, so the
    /// build does not redo what depends on it.
    static engine::Result<void> WriteWithPublicKey(const std::filesystem::path& source,
                                                   const std::filesystem::path& target,
                                                   const std::string& publicKeyXml);
};

}  // namespace devserver
