/*
 * Returns the key pair kept at a path, creating the file on first use. A file that exists but does
 * not parse is an error and is not replaced, so a damaged key is not silently swapped for a new
 * one.
 */
#include "devserver/core/ServerKeyFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace devserver {

engine::Result<ServerKeyPair> ServerKeyFile::LoadOrCreate(const std::string& path) {
    namespace fs = std::filesystem;
    if (fs::exists(path)) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto pair = ServerKeyPair::FromPem(text.str());
        if (!pair) return engine::Fail(path + ": " + pair.Error());
        return pair;
    }
    auto pair = ServerKeyPair::Generate(KeyBits);
    std::error_code error;
    if (const auto folder = fs::path(path).parent_path(); !folder.empty()) fs::create_directories(folder, error);
    {
        // Creates the file empty and closes it, so that its permissions are set before the second
        // stream writes the key into it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) return engine::Fail(path + ": cannot be written");
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << pair.PrivateKeyPem();
    if (!out.flush()) return engine::Fail(path + ": cannot be written");
    return pair;
}

}  // namespace devserver
