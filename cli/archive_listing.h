#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "arclist/archive_state.h"
#include "scan/archive_contents_reader.h"

namespace voldex::cli {

// Prints the records of archive contents files as they come, archive by
// archive: a line with the archive's name, member count, total original size
// and latest date, then its members under headings, each with its name as
// stored (the padded 8.3 form), original and packed size, date and time.
// Archives are a blank line apart; volume records are passed over. The text
// is written out in large blocks: a listing of thousands of members costs a
// few writes.
class ArchiveContentsPrinter {
 public:
  explicit ArchiveContentsPrinter(std::ostream& out) : out_(out) {}
  ~ArchiveContentsPrinter() { Flush(); }
  ArchiveContentsPrinter(const ArchiveContentsPrinter&) = delete;
  ArchiveContentsPrinter& operator=(const ArchiveContentsPrinter&) = delete;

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

  std::ostream& out_;
  std::string text_;
  int archives_ = 0;
  int printed_ = 0;
  bool inArchive_ = false;
  arclist::MemberRecord archive_{};
  std::vector<arclist::MemberRecord> members_;
};

// Prints every record that remains in an archive contents file through an
// ArchiveContentsPrinter. Answers how many archives were printed.
int PrintArchiveContents(ArchiveContentsReader& reader, std::ostream& out);

}  // namespace voldex::cli
