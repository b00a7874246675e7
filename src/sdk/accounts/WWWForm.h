#pragma once
// The engine's form: fields posted form-encoded, with its own Content-Type header.

#include "sdk/net/HeaderTable.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tessera::Network {

class WWWForm {
public:
    static constexpr const char* ContentType = "application/x-www-form-urlencoded";

    void AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }
    /// "Content-Type": ContentType.
    HeaderTable Headers() const;
    /// "name=value&…" in the order added, names and values escaped.
    std::vector<std::uint8_t> Data() const;

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace Tessera::Network
