#pragma once
// Base64, RFC 4648 standard alphabet, "=" padding, no line breaks. The decoder
// is strict (length a multiple of 4, alphabet, padding only at the end, zero
// trailing bits) and reports a fault as nothing, never throwing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::base64 {

std::string encode(std::span<const uint8_t> bytes);
std::string encode(std::string_view bytes);
std::optional<std::vector<uint8_t>> decode(std::string_view text);

} // namespace engine::base64
