#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::gui {

using Sha256Digest = std::array<std::uint8_t, 32>;

// The SHA-256 digest of bytes, and of a whole file (nothing when it cannot
// be read).
Sha256Digest Sha256(std::string_view bytes);
std::optional<Sha256Digest> Sha256OfFile(const std::filesystem::path& file);

// Lower-case hexadecimal, 64 characters.
std::string ToHex(const Sha256Digest& digest);

}  // namespace platform::gui
