#pragma once
// Base64 and byte helpers of the server's side of the handshake.

#include "engine/Result.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

std::string EncodeBase64(std::span<const std::uint8_t> bytes);
engine::Result<std::vector<std::uint8_t>> DecodeBase64(std::string_view text);
std::vector<std::uint8_t> RandomBytes(std::size_t count);
/// Each byte XOR the pad, the pad repeated from its start.
std::vector<std::uint8_t> MaskWith(std::vector<std::uint8_t> bytes, std::string_view pad);

}  // namespace devserver
