#pragma once
// The client's development settings made to match this server: its public key put into them, and for
// a server over TLS the scheme and the authority the client is to trust.

#include "engine/Result.h"

#include <filesystem>
#include <string>

namespace devserver {

class ClientSettings {
public:
    /// Copies the settings file `source` to `target` with "publicKey" set to the key (XML key-value
    /// form); with an authority file, also "scheme" "https" and "extraCaFile" its absolute path; with a
    /// browser service program, also "browserService" naming it and its settings file, which is written
    /// beside `target` (BrowserServiceSettingsName, with the authority to trust). Every other setting is
    /// kept. Each file is written only when its content changes, so the build does not redo what
    /// depends on it.
    static engine::Result<void> WriteWithPublicKey(const std::filesystem::path& source,
                                                   const std::filesystem::path& target,
                                                   const std::string& publicKeyXml,
                                                   const std::filesystem::path& extraCaFile = {},
                                                   const std::filesystem::path& browserService = {});
    static constexpr const char* BrowserServiceSettingsName = "browser-service.json";
};

}  // namespace devserver
