#include "platform/dos/name_lookup.h"

#include <dirent.h>
#include <sys/stat.h>

#include "platform/dos/listing_cache.h"
#include "platform/dos/short_name.h"
#include "platform/text/codepage.h"

namespace platform::dos {
namespace {

// The Windows-1252 capital Y with diaeresis: the one capital whose UTF-8 form
// sorts after its small letter, so an upper-cased spelling that holds it is
// not the first of its case variants in byte order.
constexpr char kCapitalYDiaeresis = '\x9F';

EntryKind KindOf(unsigned char type) {
  if (type == DT_DIR) return EntryKind::kDirectory;
  if (type == DT_UNKNOWN || type == DT_LNK) return EntryKind::kUnknown;
  return EntryKind::kOther;
}

// Looks for an entry spelled exactly so.
bool Probe(const std::filesystem::path& directory, const std::string& hostName, EntryKind& kind) {
  struct stat info;
  if (lstat((directory / hostName).c_str(), &info) != 0) return false;
  kind = S_ISDIR(info.st_mode)   ? EntryKind::kDirectory
         : S_ISLNK(info.st_mode) ? EntryKind::kUnknown
                                 : EntryKind::kOther;
  return true;
}

DosError Found(const ListedName& entry, std::string& hostName, EntryKind* kind) {
  hostName = entry.hostName;
  if (kind != nullptr) *kind = KindOf(entry.type);
  return kNoError;
}

}  // namespace

DosError FindHostName(const std::filesystem::path& directory, std::string_view dosName,
                      std::string& hostName, EntryKind* kind) {
  if (dosName.empty() || dosName.find('\0') != std::string_view::npos) return kFileNotFound;
  if (const auto held = HeldListing(directory)) {
    if (const ListedName* entry = held->Find(dosName)) return Found(*entry, hostName, kind);
  }
  // A cached listing known to be current answers with one look at the
  // directory; probing costs as much for a name spelled as the host spells
  // it, and twice that for one that is not.
  if (const auto trusted = TrustedListing(directory)) {
    const ListedName* entry = trusted->Find(dosName);
    return entry == nullptr ? kFileNotFound : Found(*entry, hostName, kind);
  }
  EntryKind probed = EntryKind::kUnknown;
  // The exact spelling wins; the upper-cased one is the first of its case
  // variants in byte order, so it is the one that owns its DOS name.
  std::string wanted = Cp1252ToUtf8(dosName);
  bool found = Probe(directory, wanted, probed);
  if (!found) {
    const std::string upper = UpperDos(dosName);
    if (upper != dosName && upper.find(kCapitalYDiaeresis) == std::string::npos) {
      wanted = Cp1252ToUtf8(upper);
      found = Probe(directory, wanted, probed);
    }
  }
  if (found) {
    hostName = std::move(wanted);
    if (kind != nullptr) *kind = probed;
    return kNoError;
  }
  std::shared_ptr<const NameListing> listing;
  if (const DosError error = CurrentListing(directory, listing)) return error;
  const ListedName* entry = listing->Find(dosName);
  return entry == nullptr ? kFileNotFound : Found(*entry, hostName, kind);
}

std::optional<std::string> DosNameOf(const std::filesystem::path& directory,
                                     std::string_view hostName) {
  if (hostName.starts_with('.')) return Utf8ToCp1252(hostName, '_');
  // An upper-case 8.3 name is the first of its case variants: it is its own.
  if (std::optional<std::string> shortName = ValidShortName(hostName);
      shortName && shortName->find(kCapitalYDiaeresis) == std::string::npos &&
      Cp1252ToUtf8(*shortName) == hostName) {
    return shortName;
  }
  if (const auto held = HeldListing(directory)) {
    if (const ListedName* entry = held->FindHost(hostName)) return entry->dosName;
  }
  std::shared_ptr<const NameListing> listing;
  if (CurrentListing(directory, listing) == kNoError) {
    if (const ListedName* entry = listing->FindHost(hostName)) return entry->dosName;
  }
  return DosSpellingOf(hostName);
}

std::optional<std::string> DosSpellingOf(std::string_view hostName) {
  std::string spelled = Utf8ToCp1252(hostName);
  if (Cp1252ToUtf8(spelled) != hostName) return std::nullopt;
  return spelled;
}

}  // namespace platform::dos
