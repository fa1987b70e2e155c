/*
 * Computes SHA-256 digests with Qt's hash, from memory or from a file, and writes them out as
 * hexadecimal text. Both sources end in the same step, which copies the result into a fixed array
 * that no longer depends on the hash object.
 */
#include "platform/gui/services/sha256.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

namespace platform::gui {

namespace {

Sha256Digest DigestOf(const QCryptographicHash& hash) {
  // The view points into the hash object, so the bytes are copied while it is alive.
  const QByteArrayView result = hash.resultView();
  Sha256Digest digest{};
  std::copy_n(reinterpret_cast<const std::uint8_t*>(result.data()), digest.size(), digest.begin());
  return digest;
}

}  // namespace

Sha256Digest Sha256(std::string_view bytes) {
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  return DigestOf(hash);
}

std::optional<Sha256Digest> Sha256OfFile(const std::filesystem::path& file) {
  QFile in(QFile::decodeName(file.c_str()));
  if (!in.open(QIODevice::ReadOnly)) return std::nullopt;
  QCryptographicHash hash(QCryptographicHash::Sha256);
  if (!hash.addData(&in)) return std::nullopt;
  return DigestOf(hash);
}

std::string ToHex(const Sha256Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (const std::uint8_t byte : digest) {
    // The high half goes first: 0x0A becomes "0a", so the leading zero is kept.
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0x0F];
  }
  return hex;
}

}  // namespace platform::gui
