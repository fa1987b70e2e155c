/*
 * Builds volumes in memory as linked records and turns a volume into text lines, so that two
 * volumes can be compared as plain lists of strings. Each builder starts from MakeVolume and,
 * where it has a part inside the 16-bit view, fills that in first. Host names, sizes and times are
 * then set on those same records, and records outside the view are linked in behind them. The
 * links and the host-only counts are kept in step by hand, in the helpers or in the builder
 * itself. Describe walks the same lists and replaces pointers by positions.
 */
#include "tests/catalog/companion_test_volumes.h"

#include <map>

#include "tests/support/catalog_builder.h"

namespace voldex::test {

namespace {

// Links a directory outside the 16-bit view at the end of the list.
DirectoryRecord& AddHostOnlyDirectory(Volume& volume, std::string_view alias,
                                      DirectoryRecord& parent, std::string_view hostName) {
  DirectoryRecord* directory = volume.NewDirectory();
  directory->bytes[0] = kDirectoryKind;
  directory->SetPath(alias);
  // Host-only directories built here share this one number, so it can't tell them apart; the
  // parent pointer and the files' directory pointers do.
  directory->SetNumber(0xFFFF);
  directory->inDosView = false;
  directory->parent = &parent;
  directory->hostName = volume.KeepHostName(hostName);
  // Walking the links rather than the records lets an empty list need no special case: the write
  // then lands in firstDirectory itself.
  DirectoryRecord** link = &volume.firstDirectory;
  while (*link != nullptr) link = &(*link)->next;
  *link = directory;
  // The setter takes both totals, so the file count is passed back unchanged.
  volume.SetHostOnlyCounts(volume.HostOnlyFileCount(), volume.HostOnlyDirectoryCount() + 1);
  return *directory;
}

// Links a file outside the 16-bit view at the end of the list (the caller
// adds them in stored-name order) and into its directory's chain by stored
// name.
FileRecord& AddHostOnlyFile(Volume& volume, DirectoryRecord& directory, const FileSpec& spec,
                            std::string_view hostName, std::int64_t hostSize,
                            std::int64_t hostTime) {
  FileRecord* file = volume.NewFile();
  file->bytes[0] = kFileKind;
  file->SetName(spec.name);
  file->SetDirectoryNumber(spec.directoryNumber);
  file->SetSize(hostSize);
  file->SetDate(spec.date);
  file->SetTime(spec.time);
  file->SetDescription(spec.description);
  file->inDosView = false;
  file->directory = &directory;
  file->hostName = volume.KeepHostName(hostName);
  // -1 stands for a size that needs no host field. A 3-byte file gets -1, while a 6 GiB one keeps
  // 6,442,450,944, which is above 0x7FFFFFFF.
  file->hostSize = hostSize > 0x7FFFFFFF ? hostSize : -1;
  file->hostTime = hostTime;
  FileRecord** link = &volume.firstFile;
  while (*link != nullptr) link = &(*link)->next;
  *link = file;
  // The directory's chain is sorted here, unlike the volume's list. With <= a file goes behind
  // those of the same name, and BIGVID~1MKV goes ahead of a HOLIDA~ name.
  link = &directory.firstFile;
  while (*link != nullptr && (*link)->Name() <= file->Name()) link = &(*link)->nextInDirectory;
  file->nextInDirectory = *link;
  *link = file;
  volume.SetHostOnlyCounts(volume.HostOnlyFileCount() + 1, volume.HostOnlyDirectoryCount());
  return *file;
}

// Leaves hostSize alone, so a file too large for its record needs that set separately, as the 5
// GiB photo does.
void SetHostName(Volume& volume, FileRecord& file, std::string_view name, std::int64_t time) {
  file.hostName = volume.KeepHostName(name);
  file.hostTime = time;
}

// Two digits for each byte, leading zero included, so equal text means equal bytes: 0xE1 gives
// "e1" and 0x0A gives "0a".
std::string Hex(const RecordBytes& bytes) {
  static const char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (std::uint8_t byte : bytes) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 15];
  }
  return hex;
}

}  // namespace

std::unique_ptr<Volume> PhotoVolume(bool withHostData, std::string_view id) {
  std::unique_ptr<Volume> volume = MakeVolume(id, 2'000'000'000, 2'147'483'647);
  volume->SetCataloguedOn("16-12-26");
  DirectoryRecord& root = *volume->firstDirectory;
  DirectoryRecord& pictures = AddDirectory(*volume, "PICTURES\\", 1);
  DirectoryRecord& summer = AddDirectory(*volume, "PICTURES\\2024SU~1\\", 2);
  // Stored names are eight characters padded with blanks, then the extension without a dot.
  // CompanionStaleTest finds HOLIDA~2JPE and OLD     TXT by these exact names, so renaming them
  // breaks its edits.
  FileRecord& holiday = AddFile(*volume, {"HOLIDA~1JPE", 2, 5 * kGiB, "", 0x5AE1, 0x6000});
  FileRecord& beach = AddFile(*volume, {"HOLIDA~2JPE", 2, 1'234'567, "The beach", 0x5AE1, 0x6001});
  FileRecord& old = AddFile(*volume, {"OLD     TXT", 1, 12, "", 0x0021, 0});
  FileRecord& future = AddFile(*volume, {"FUTURE  DAT", 0, 99, "", 0xFF9F, 0xBF7D});
  AddFile(*volume, {"PLAIN   TXT", 0, 7, "no host data"});
  // Both variants share all the steps above, so their records inside the view start out the same.
  if (!withHostData) return volume;

  volume->hostUsedBytes = 7 * 1024 * kGiB;
  volume->hostFreeBytes = 3 * 1024 * kGiB;
  pictures.parent = &root;
  pictures.hostName = volume->KeepHostName("Pictures");
  summer.parent = &pictures;
  summer.hostName = volume->KeepHostName("2024 — Summer in Zürich");
  // Typed in, not computed: the 5 GiB photo, the 1,234,567-byte one and the 6 GiB video added at
  // the end make 11,812,394,631 bytes. Changing one of those sizes means changing this sum.
  summer.hostBytes = 5 * kGiB + 1'234'567 + 6 * kGiB;
  summer.hostFiles = 5;
  holiday.hostSize = 5 * kGiB;
  SetHostName(*volume, holiday, "Holiday photo 2024-07-00001.jpeg", kYear2150);
  SetHostName(*volume, beach, "Holiday photo 2024-07-00002.jpeg", kYear2150 - 86'400);
  // Time 0 is a real time here, the first second of 1970, and must not be lost as if it were
  // unset.
  SetHostName(*volume, old, "Ancient notes from 1970.txt", 0);
  // Gets a host time but no host name, so the two are also tested apart.
  future.hostTime = kYear2150 + 1;

  // Deeper than the 16-bit view reaches, under names it cannot hold.
  DirectoryRecord* parent = &summer;
  // Each new directory becomes the parent of the next, giving three nested levels below summer.
  // They share one stored path, so only the host name and the parent distinguish them.
  for (const char* name : {"Ünïcode — folder", "level 9", "日本語のフォルダ"}) {
    parent = &AddHostOnlyDirectory(*volume, "PICTURES\\2024SU~1\\DEEP~1\\", *parent, name);
  }
  DirectoryRecord& deepest = *parent;
  deepest.hostBytes = 6 * kGiB + 3;
  deepest.hostFiles = 2;
  // The record carries number 2, that of the summer directory inside the view, while its directory
  // pointer leads to the deepest one. It is added before BIGVID~1MKV because the volume's list is
  // only appended to.
  AddHostOnlyFile(*volume, deepest, {"AAAAAA~1TXT", 2, 0, "found deep", 0x5AE1, 0x6002},
                  "日本語のファイル.txt", 3, 1'700'000'000);
  AddHostOnlyFile(*volume, summer, {"BIGVID~1MKV", 2, 0, "", 0x5AE1, 0x6003},
                  "A very long video name that no 8.3 name could ever hold.mkv", 6 * kGiB, -86'400);
  return volume;
}

// CompanionStaleTest removes such a volume by erasing four records from its volume record on, so
// another file or directory here means changing that count too.
std::unique_ptr<Volume> MusicVolume(bool withHostData, std::string_view id) {
  std::unique_ptr<Volume> volume = MakeVolume(id, 5000, 6000);
  volume->SetCataloguedOn("01-02-25");
  volume->SetGroup("AUDIO");
  FileRecord& song = AddFile(*volume, {"SONG~1  MP3", 0, 4'000'000, "", 0x5A21, 0x1000});
  if (withHostData) {
    song.hostName = volume->KeepHostName("Song of the year.mp3");
    volume->hostFreeBytes = 900 * kGiB;
  }
  return volume;
}

std::unique_ptr<Volume> ManyHostOnlyFilesVolume(int files, std::string_view id) {
  std::unique_ptr<Volume> volume = MakeVolume(id, 1, 1);
  DirectoryRecord& deep =
      AddHostOnlyDirectory(*volume, "DEEP~1\\", *volume->firstDirectory, "A deep directory");
  // Linked here at the ends of both lists: the helper's walks would make
  // this quadratic.
  FileRecord** listEnd = &volume->firstFile;
  while (*listEnd != nullptr) listEnd = &(*listEnd)->next;
  FileRecord** chainEnd = &deep.firstFile;
  for (int i = 0; i < files; ++i) {
    // Starting at 100000 keeps the numbers six digits wide for up to 900,000 files, so the order
    // of linking is also name order: F100009 comes before F100010.
    const std::string number = std::to_string(100000 + i);
    FileRecord* file = volume->NewFile();
    file->bytes[0] = kFileKind;
    file->SetName("F" + number);
    file->SetSize(i);
    file->SetDate(0x5AE1);
    file->inDosView = false;
    file->directory = &deep;
    file->hostName = volume->KeepHostName("A host-only file with a long name " + number + ".txt");
    file->hostTime = i * 60;
    *listEnd = file;
    // Moving the end to the new record's own link makes the next append a single step.
    listEnd = &file->next;
    *chainEnd = file;
    chainEnd = &file->nextInDirectory;
  }
  // Replaces the file count outright, which holds because this loop adds the only host-only files;
  // the directory count already includes the deep one.
  volume->SetHostOnlyCounts(files, volume->HostOnlyDirectoryCount());
  return volume;
}

std::vector<std::string> Describe(const Volume& volume) {
  std::vector<std::string> lines = {"V " + Hex(volume.record), "W " + Hex(volume.descriptionRecord),
                                    "counts " + std::to_string(volume.FileCount()) + " " +
                                        std::to_string(volume.DirectoryCount()) + " " +
                                        std::to_string(volume.HostOnlyFileCount()) + " " +
                                        std::to_string(volume.HostOnlyDirectoryCount()),
                                    "host used " + std::to_string(volume.hostUsedBytes) + " free " +
                                        std::to_string(volume.hostFreeBytes)};
  // Addresses differ between two equal volumes, so directories are named by list position. All are
  // numbered before the first is described, since a parent may stand later in the list. A parent
  // or a file's directory missing from the list makes at() throw, while a null parent shows as -1.
  std::map<const DirectoryRecord*, int> indexOf;
  int index = 0;
  for (const DirectoryRecord* d = volume.firstDirectory; d != nullptr; d = d->next) {
    indexOf[d] = index++;
  }
  for (const DirectoryRecord* d = volume.firstDirectory; d != nullptr; d = d->next) {
    std::string chain;
    for (const FileRecord* f = d->firstFile; f != nullptr; f = f->nextInDirectory) {
      chain += std::string(f->Name()) + "|";
    }
    lines.push_back(
        "P " + Hex(d->bytes) + " parent " + std::to_string(d->parent ? indexOf.at(d->parent) : -1) +
        " name " + std::string(d->hostName) + " bytes " + std::to_string(d->hostBytes) + " files " +
        std::to_string(d->hostFiles) + " view " + std::to_string(d->inDosView) + " chain " + chain);
  }
  for (const FileRecord* f = volume.firstFile; f != nullptr; f = f->next) {
    lines.push_back("F " + Hex(f->bytes) + " in " + std::to_string(indexOf.at(f->directory)) +
                    " name " + std::string(f->hostName) + " size " + std::to_string(f->hostSize) +
                    " time " + std::to_string(f->hostTime) + " view " +
                    std::to_string(f->inDosView));
  }
  return lines;
}

}  // namespace voldex::test
