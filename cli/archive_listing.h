#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arclist/listing_companion.h"
#include "arclist/member_record.h"
#include "scan/archive_contents_reader.h"

namespace voldex::cli {

// How the members of archives are shown.
enum class ArchiveView {
  // Long names and true sizes where the listing's companion holds a block
  // for the archive's records; the records alone where it does not.
  kWhole,
  // The records alone: the padded 8.3 names and the 32-bit sizes.
  kDos,
  // One JSON object per member, from the companion where it has a block.
  kJson,
};

// Prints the records of archive contents files as they come, archive by
// archive. The text views give a line with the archive's name, member
// count, total original size and latest date, then its members under
// headings, each with its name, original and packed size, date and time;
// archives are a blank line apart. Volume records are passed over. The text
// is written out in large blocks: a listing of thousands of members costs a
// few writes.
class ArchiveContentsPrinter {
 public:
  // volumeId (UTF-8) goes into each JSON object when it is not empty.
  explicit ArchiveContentsPrinter(std::ostream& out, ArchiveView view = ArchiveView::kDos,
                                  std::string volumeId = {})
      : out_(out), view_(view), volumeId_(std::move(volumeId)) {}
  ~ArchiveContentsPrinter() { Flush(); }
  ArchiveContentsPrinter(const ArchiveContentsPrinter&) = delete;
  ArchiveContentsPrinter& operator=(const ArchiveContentsPrinter&) = delete;

  // The companion of the listing the records come from; records are
  // numbered as they are added, the first being number 0.
  arclist::ListingCompanion& companion() { return companion_; }
  // The path the next archive printed is shown under in the whole and JSON
  // views, in place of the one its companion holds.
  void NameNextArchive(std::string path) { nextArchiveName_ = std::move(path); }

  void Add(const arclist::MemberRecord& record);
  // Prints the archive still taking members; the next member record
  // belongs to no archive until an archive record comes.
  void EndArchive();
  // EndArchive, then writes out all the text held.
  void Flush();
  // How many archive records came so far.
  int archives() const { return archives_; }

 private:
  void PrintArchive();
  // Both take the archive's detail from the companion (nullptr for none)
  // and the name the archive is shown under.
  void PrintText(const arclist::ArchiveDetail* detail, const std::string& label);
  void PrintJson(const arclist::ArchiveDetail* detail, const std::string& label);

  std::ostream& out_;
  ArchiveView view_;
  std::string volumeId_;
  arclist::ListingCompanion companion_;
  std::string nextArchiveName_;
  std::string text_;
  int archives_ = 0;
  int printed_ = 0;
  bool inArchive_ = false;
  std::uint64_t recordsTaken_ = 0;
  std::uint64_t archiveNumber_ = 0;
  std::vector<arclist::MemberRecord> group_;  // the archive record, then its members
};

// A padded 8.3 name of a listing (Windows-1252) with its dot where it is
// one, in UTF-8: "readme  txt" gives readme.txt; a name cut from a longer
// one ("disk imageb") as it stands.
std::string DottedName(std::string_view padded);

// Prints every record that remains in an archive contents file through an
// ArchiveContentsPrinter. Answers how many archives were printed.
int PrintArchiveContents(ArchiveContentsReader& reader, ArchiveContentsPrinter& printer);

}  // namespace voldex::cli
