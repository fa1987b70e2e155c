/*
 * Loads a catalog's companion file through the section reader and saves a new one through a file
 * replacement. Both sides derive its name from the catalog's path, so they agree on where it lies.
 * On saving, Write comes first, since it alone creates the replacement; StartWriteBack, Finish and
 * Commit then act on it, and do nothing when no volume produced a section.
 */
#include "catalog/file/companion_file.h"

#include <algorithm>
#include <span>
#include <string>

#include "catalog/file/companion_encoder.h"
#include "catalog/file/companion_reader.h"
#include "platform/dos/dos_file.h"

namespace voldex {

namespace {

using platform::dos::DosError;
using platform::dos::kNoError;

// Sections are written about this many bytes at a time.
constexpr std::size_t kWriteAbove = 1 << 20;

bool HasLowerCase(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}
bool HasUpperCase(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::filesystem::path SiblingPath(const std::filesystem::path& hostFile,
                                  std::string_view upperCaseExtension) {
  const std::string name = hostFile.filename().string();
  const std::size_t dot = name.rfind('.');
  const std::string_view stem = std::string_view(name).substr(0, dot);
  const std::string_view style =
      dot == std::string::npos ? std::string_view(name) : std::string_view(name).substr(dot + 1);
  // Mixed case, or no letters at all, counts as upper case: "disk.cat" leads to "disk.lfn", but
  // "Disk.Cat" to "Disk.LFN".
  const bool lowerCase = HasLowerCase(style) && !HasUpperCase(style);
  return hostFile.parent_path() /
         (std::string(stem) + "." +
          (lowerCase ? LowerCase(upperCaseExtension) : std::string(upperCaseExtension)));
}

std::filesystem::path CompanionPath(const std::filesystem::path& catalogHostFile) {
  return SiblingPath(catalogHostFile, "LFN");
}

namespace {

// The companion file, read a section at a time.
class CompanionFile final : public companion::CompanionSource {
 public:
  DosError Open(const std::filesystem::path& path) {
    DosError error = file_.OpenHost(path, platform::dos::OpenMode::kRead);
    if (error == kNoError) error = file_.Size(size_);
    return error;
  }
  std::uint64_t size() const override { return static_cast<std::uint64_t>(size_); }
  bool Read(std::uint64_t offset, std::span<std::uint8_t> out) override {
    std::size_t read = 0;
    // A short read counts as a failure, because the caller needs the whole of out filled.
    return file_.Seek(static_cast<std::int64_t>(offset), platform::dos::SeekOrigin::kBegin) ==
               kNoError &&
           file_.Read(out.data(), out.size(), read) == kNoError && read == out.size();
  }

 private:
  platform::dos::DosFile file_;
  std::int64_t size_ = 0;
};

}  // namespace

void LoadCompanion(Catalog& catalog) {
  if (catalog.hostPath.empty() || catalog.volumes.empty()) return;
  CompanionFile file;
  if (file.Open(CompanionPath(catalog.hostPath)) != kNoError) return;
  companion::ApplyCompanion(catalog, file);
}

DosError CompanionReplacement::Write(const std::vector<const Volume*>& volumes,
                                     const std::filesystem::path& catalogHostFile) {
  companion::ByteSink buffer;
  for (const Volume* volume : volumes) {
    // Until the first section, the buffer holds the file header alone.
    if (!replacement_ && buffer.size() == 0) companion::AppendFileHeader(buffer);
    // A volume without a section leaves the buffer as it was, so a header already there waits for
    // the next volume and is not added twice.
    if (!companion::AppendVolumeSection(*volume, buffer)) continue;
    if (!replacement_) {
      // The replacement is begun only once there is a section to put in it, so a catalog without
      // host data starts none.
      replacement_.emplace();
      if (const DosError error = replacement_->Begin(CompanionPath(catalogHostFile))) return error;
    }
    // Checked after whole sections, so the buffer can pass the limit by up to one section.
    // Emptying it does not bring the header back, since replacement_ is set by now.
    if (buffer.size() > kWriteAbove) {
      if (const DosError error = replacement_->file().Write(buffer.data(), buffer.size()))
        return error;
      buffer.Truncate(0);
    }
  }
  // Without a replacement the buffer holds at most a header, which is dropped.
  if (!replacement_ || buffer.size() == 0) return kNoError;
  return replacement_->file().Write(buffer.data(), buffer.size());
}

void CompanionReplacement::StartWriteBack() {
  if (replacement_) replacement_->StartWriteBack();
}

DosError CompanionReplacement::Finish() {
  return replacement_ ? replacement_->Finish() : kNoError;
}

DosError CompanionReplacement::Commit(bool withBackup) {
  if (!replacement_) return kNoError;
  // The backup's name is built from the replaced file's path, so its extension follows the case of
  // that file's own.
  return replacement_->Commit(withBackup ? SiblingPath(replacement_->replaced(), "LFB")
                                         : std::filesystem::path());
}

}  // namespace voldex
