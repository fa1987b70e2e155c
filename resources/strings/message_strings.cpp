/*
 * Answers a number with its text from a constant table, and hands every number the table lacks to
 * LoadHintString, so one function serves both messages and command hints. The lookup is a binary
 * search and therefore depends on ascending numbers; a check evaluated while compiling enforces
 * that order. Nothing here changes at run time, so there is no set-up call to make first.
 */
#include "resources/strings/message_strings.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "resources/strings/hint_strings.h"

namespace voldex::resources {

namespace {

// One row of the table. The text is a view onto a string literal, which lives as long as the
// program, so a view handed out by the lookup stays valid without being copied.
struct StringEntry {
  int number;
  std::string_view text;
};

// Message texts under even numbers, the caption of each box under the next
// number. Kept sorted by number for the binary search below.
constexpr std::array kMessageStrings = std::to_array<StringEntry>({
    {1000, "Are you sure you want to end Voldex ?"},
    {1001, "Parting is such sweet sorrow..."},
    {1002, "Volume % will be erased from the catalog !\r Click OK to confirm this."},
    {1003, "Uncatalog volume"},
    {1004, "File % is not a valid Voldex catalog !"},
    {1005, "Catalog error"},
    {1006, "File % does not exist. Do you want to create a new catalog with this name ?"},
    {1007, "File not found"},
    {1008, "Function returncode = % ! \r Retry the 'Open' function, or use the backup catalog."},
    {1009, "Error reading catalog"},
    {1010,
     "File % is a version 2 catalog ! See VOLDEX.HLP on how to convert this catalog to the "
     "required 3.0 format."},
    {1011, "Conversion needed"},
    {1012, "Invalid catalogname %. Filename extension must be '.CAT' !"},
    {1013, "Invalid filename"},
    {1014, "Catalog % has been updated. Do you want to save it before ending Voldex ?"},
    {1015, "Modifications not saved"},
    {1016, "You must open a catalog before this function can be used !"},
    {1017, "Function not available"},
    {1018, "First select a volume on the volume list window !"},
    {1019, "Function not available"},
    {1020, "There is no printer installed"},
    {1021, "Function not available"},
    {1022, "An error occured while loading the printer driver"},
    {1023, "Function not available"},
    {1026, "First select a file on the file list window before clicking one of these buttons !"},
    {1027, "Function not available"},
    {1032,
     "A disk-error occured while saving the catalog ! The saved catalog may be corrupt or "
     "incomplete. Please save it again."},
    {1033, "Unable to save catalog"},
    {1034, "Catalog % has been updated. Do you want to save it before opening another catalog ?"},
    {1035, "Modifications not saved"},
    {1036, "Voldex cannot open this catalog ; I/O error % returned by DOS  "},
    {1037, "Unable to open catalog"},
    {1038, "Catalog % holds 1000 volumes ; a catalog can hold 1000 volumes at most."},
    {1039, "Catalog full"},
    {1040,
     "Catalog % is incomplete : its file ends before all of its records. Saving it keeps the "
     "backup (.BCK) as it is."},
    {1041, "Catalog incomplete"},
    {1042,
     "A disk-error occured while saving catalog % ! The catalog file was left as it was "
     "before this run ; nothing was saved."},
    {1043, "Unable to save catalog"},
    {1046,
     "Unable to write the database file % ! Nothing was exported ; a file of that name that was "
     "there before is left as it was."},
    {1047, "Export failed"},
    {1048,
     "Unable to write the settings file % ! The changed settings are in use until Voldex "
     "ends ; the next start may not find them all."},
    {1049, "Settings not saved"},
    {1100, "Voldex can only show the contents of ARJ, ZIP, LZH, ZOO, PAK and ARC archives"},
    {1101, "Archive-contents not available"},
    {1102, "The contents of archive-files on volume % have not been cataloged"},
    {1103, "Archives-contents not available"},
    {1104, "Could not copy all filenames/comments to the clipboard"},
    {1105, "Clipboard full"},
    {1106, "Unable to run application % !"},
    {1107, "Application error"},
    {1108, "File-comments not updated"},
    {1109, "Clipboard empty"},
    {1110, "An error occured while opening the input file"},
    {1111, "Copy aborted"},
    {1112, "There is insufficient space on the target disk to copy this file"},
    {1113, "Copy aborted"},
    {1114, "An error occured while creating the output file"},
    {1115, "Copy aborted"},
    {1116, "Archive-contents should be in file %, but this file cannot be found "},
    {1117, "Archive-contents not available"},
    {1118,
     "Found no data in the .ACT file ; probably an error occured while scanning the "
     "archive-file "},
    {1119, "Archive-contents not availlable"},
    {1200,
     "Enter a 1 to 11 character Volume ID ; do not use one of these characters : * ? / | . ; : "
     "= [ ] ( ) && ^ < > "},
    {1201, "Invalid volume ID"},
    {1202, "Unable to create file % !"},
    {1203, "Archive-scan aborted"},
    {1204, "Please select the text-file to use for import"},
    {1205, "Select text file"},
    {1206, "Unable to open text file !"},
    {1207, "Import aborted"},
    {1214, "Please specify at least one of these search fields !"},
    {1215, "Search files"},
    {1216, "Please specify at least one of these search fields !"},
    {1217, "Search files in archives"},
    {1218, "The selected drive is not available !"},
    {1219, "Invalid drive"},
    {1220, "An error occured while reading the directory on the disk !"},
    {1221, "Catalog failed"},
    {1222,
     "An error occured while writing the volume-label on the disk !  Check if disk is "
     "write-protected."},
    {1223, "Labeling disk failed"},
    {1224, "There is no disk in drive %. \r Insert a disk, and then try again."},
    {1225, "Error selecting drive"},
});

// Compares each entry with the one before it. The test is for strictly rising numbers, so a
// duplicate fails as well as a step backwards: a second 1007 after the first gives 1007 >= 1007
// and answers false. Gaps are fine, as where 1023 is followed by 1026.
constexpr bool IsSortedByNumber() {
  // Starts at the second entry because each round looks back one place; at 0 the index i - 1 would
  // wrap round to a huge value.
  for (std::size_t i = 1; i < kMessageStrings.size(); ++i) {
    if (kMessageStrings[i - 1].number >= kMessageStrings[i].number) return false;
  }
  return true;
}
// Without this, a row added in the wrong place would still compile, and the search could then pass
// over it or over its neighbours. Their numbers would be treated as missing and handed on to the
// hints, with no sign of the cause. New rows therefore go in at their place by number, not at the
// end.
static_assert(IsSortedByNumber(), "the string table must stay sorted for the binary search");

}  // namespace

// Finds the first entry whose number is not below the wanted one, then checks that it really is
// the wanted one. For 1007 the search stops at 1007 and its caption comes back. For 1024 it stops
// at 1026, the numbers differ, and LoadHintString answers instead. For 2000 it runs to the end of
// the table, where there is no entry to read, so the end test has to come before the comparison of
// numbers.
std::string_view LoadStringResource(int number) {
  const auto* entry =
      std::lower_bound(std::begin(kMessageStrings), std::end(kMessageStrings), number,
                       [](const StringEntry& e, int wanted) { return e.number < wanted; });
  // The command hints share the one string table, in numbers of their own.
  if (entry == std::end(kMessageStrings) || entry->number != number) return LoadHintString(number);
  // The text goes out exactly as stored: a '%' is not filled in and a "\r" is not turned into
  // anything else. Message 1224, for one, comes back with both still in it.
  return entry->text;
}

}  // namespace voldex::resources
