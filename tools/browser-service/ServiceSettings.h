#pragma once
// The service's own settings file, which the build writes beside the client's settings: the authority
// to trust besides the system's, the font, and the limits on what a page may cost.

#include "engine/Result.h"

#include <cstddef>
#include <filesystem>
#include <string>

namespace browserservice {

struct ServiceSettings {
    /// A PEM file of authorities trusted besides the system's; empty for none.
    std::string extraCaFile;
    std::string font = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    /// A page longer than this is cut here and shown as far as it goes.
    std::size_t maxPageBytes = 256u << 10;
    /// A stylesheet or picture longer than this is not used.
    std::size_t maxResourceBytes = 2u << 20;
    /// The longest a page with its stylesheets and pictures may take to arrive.
    long loadTimeoutMs = 15000;

    static engine::Result<ServiceSettings> Load(const std::filesystem::path& file);
};

}  // namespace browserservice
