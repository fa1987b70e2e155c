/*
 * Builds catalogues for tests in two ways. MakeVolume, AddDirectory and AddFile link records in
 * memory and keep counts and chains in step, while RawCatalog appends the bytes of a catalogue
 * file record by record, so a reader can be checked against a layout spelled out here. Directories
 * must be added before their files, because AddFile looks its directory up by number. The
 * remaining helpers list names and ids, sum totals, record icon requests and move whole files to
 * and from disk.
 */
#include "tests/support/catalog_builder.h"

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>

namespace voldex::test {

namespace {

using Record = std::array<char, 75>;

// Writes no terminator and checks no length: the text must fit its field, or it runs into the next
// one or past the record. Shorter text ends in the zeros that NewRecord put there.
void PutText(Record& record, std::size_t offset, std::string_view text) {
  std::memcpy(record.data() + offset, text.data(), text.size());
}

void PutLittleEndian(Record& record, std::size_t offset, std::uint32_t value, int width) {
  // Lowest byte first: 0x1234 with width 2 gives 34 12. The width may be at most 4, as a 32-bit
  // value cannot be shifted by 32.
  for (int i = 0; i < width; ++i) record[offset + i] = static_cast<char>(value >> (8 * i));
}

Record NewRecord(char kind) {
  // The braces fill the record with zeros, so reserved bytes and unused ends of text fields need
  // no code of their own.
  Record record{};
  record[0] = kind;
  return record;
}

// "F":  0 kind | 1 name(12) | 13 directory number(2) | 15 size(4) | 19 date(2)
//       21 time(2) | 23 description(52)
Record FileRecordBytes(const FileSpec& file) {
  Record record = NewRecord('F');
  PutText(record, 1, file.name);
  PutLittleEndian(record, 13, file.directoryNumber, 2);
  // Keeps the low 32 bits, which is what the field has room for.
  PutLittleEndian(record, 15, static_cast<std::uint32_t>(file.size), 4);
  PutLittleEndian(record, 19, file.date, 2);
  PutLittleEndian(record, 21, file.time, 2);
  PutText(record, 23, file.description);
  return record;
}

void LinkIntoDirectoryChain(DirectoryRecord& directory, FileRecord& file) {
  // Points at the link to change, not at a record, so the head of the chain needs no special case.
  // Equal names are passed over, which puts a new file behind those already there.
  FileRecord** link = &directory.firstFile;
  while (*link != nullptr && (*link)->Name() <= file.Name()) link = &(*link)->nextInDirectory;
  // Must come before the link is overwritten, or the rest of the chain would be lost.
  file.nextInDirectory = *link;
  *link = &file;
}

void AddToTotals(VolumeTotals& totals, const Volume& volume) {
  ++totals.volumes;
  totals.files += volume.FileCount();
  totals.usedBytes += volume.UsedBytes();
  totals.freeBytes += volume.FreeBytes();
}

}  // namespace

std::unique_ptr<Volume> MakeVolume(std::string_view id, std::int64_t freeBytes,
                                   std::int64_t usedBytes) {
  auto volume = std::make_unique<Volume>();
  volume->SetId(id);
  volume->SetFreeBytes(freeBytes);
  volume->SetUsedBytes(usedBytes);
  // The root has number 0, so files with directory number 0 find a directory without further
  // setup.
  AddDirectory(*volume, "[root]", 0);
  return volume;
}

DirectoryRecord& AddDirectory(Volume& volume, std::string_view path, std::uint16_t number) {
  DirectoryRecord* directory = volume.NewDirectory();
  directory->bytes[0] = kDirectoryKind;
  directory->SetPath(path);
  directory->SetNumber(number);
  // Walks to the end of the chain, so directories stay in the order of the calls. Numbers are not
  // checked for repeats.
  DirectoryRecord** link = &volume.firstDirectory;
  while (*link != nullptr) link = &(*link)->next;
  *link = directory;
  volume.SetDirectoryCount(volume.DirectoryCount() + 1);
  return *directory;
}

FileRecord& AddFile(Volume& volume, const FileSpec& spec) {
  FileRecord* file = volume.NewFile();
  file->bytes[0] = kFileKind;
  file->SetName(spec.name);
  file->SetDirectoryNumber(spec.directoryNumber);
  file->SetSize(spec.size);
  file->SetDate(spec.date);
  file->SetTime(spec.time);
  file->SetDescription(spec.description);

  // The volume's own chain is kept in name order across all directories; the chain of one
  // directory is linked separately below.
  FileRecord** link = &volume.firstFile;
  while (*link != nullptr && (*link)->Name() <= file->Name()) link = &(*link)->next;
  file->next = *link;
  *link = file;
  // The volume's used bytes are not raised; they stay as given to MakeVolume.
  volume.SetFileCount(volume.FileCount() + 1);

  for (DirectoryRecord* directory = volume.firstDirectory; directory != nullptr;
       directory = directory->next) {
    // The first directory with the number takes the file. If there is none, the file stays in the
    // volume's chain but has no directory, and no directory totals change.
    if (directory->Number() != spec.directoryNumber) continue;
    file->directory = directory;
    LinkIntoDirectoryChain(*directory, *file);
    directory->SetFiles(directory->Files() + 1);
    directory->SetBytes(directory->Bytes() + spec.size);
    break;
  }
  return *file;
}

std::vector<std::string> FileNames(const Volume& volume) {
  std::vector<std::string> names;
  for (const FileRecord* file = volume.firstFile; file != nullptr; file = file->next) {
    // Copies the name, so the list stays valid after the volume is gone.
    names.emplace_back(file->Name());
  }
  return names;
}

std::vector<std::string> FileNamesInDirectory(const DirectoryRecord& directory) {
  std::vector<std::string> names;
  for (const FileRecord* file = directory.firstFile; file != nullptr;
       file = file->nextInDirectory) {
    names.emplace_back(file->Name());
  }
  return names;
}

std::vector<std::string> VolumeIds(const Catalog& catalog) {
  std::vector<std::string> ids;
  for (const auto& volume : catalog.volumes) ids.emplace_back(volume->Id());
  return ids;
}

VolumeTotals SumOverTable(const Catalog& catalog, bool inGroupOnly) {
  VolumeTotals totals;
  for (const auto& volume : catalog.volumes) {
    // With inGroupOnly false each volume counts; with true, those marked inGroup.
    if (!inGroupOnly || volume->inGroup) AddToTotals(totals, *volume);
  }
  return totals;
}

// "S":  0 kind | 1 program(9) | 10 version(9) | 19 notice(20, no NUL)
//       39 created | 41 updated | 43 created again | 45 reserved(30)
RawCatalog& RawCatalog::S(std::uint16_t created, std::uint16_t updated) {
  Record record = NewRecord('S');
  PutText(record, 1, "Voldex");
  PutText(record, 10, "V 3.4.0");
  // Exactly 20 characters, which fill the field with no room for a NUL.
  PutText(record, 19, "Created by catalogue");
  PutLittleEndian(record, 39, created, 2);
  PutLittleEndian(record, 41, updated, 2);
  PutLittleEndian(record, 43, created, 2);
  // The length is passed along because the record contains zero bytes, at which a plain C string
  // would end.
  return Bytes({record.data(), record.size()});
}

// "V":  0 kind | 1 id(12) | 13 free(4) | 17 used(4) | 21 files(2) | 23 dirs(2)
//       25 catalogued on(9) | 34 group(9) | 43 listing name(9) | 52 owner(9)
//       61 location(9) | 70 drive | 71 reserved | 72 medium | 73 reserved(2)
RawCatalog& RawCatalog::V(const RawVolume& volume) {
  Record record = NewRecord('V');
  PutText(record, 1, volume.id);
  PutLittleEndian(record, 13, static_cast<std::uint32_t>(volume.freeBytes), 4);
  PutLittleEndian(record, 17, static_cast<std::uint32_t>(volume.usedBytes), 4);
  // Counts take two bytes, so just the low 16 bits are stored.
  PutLittleEndian(record, 21, static_cast<std::uint16_t>(volume.fileCount), 2);
  PutLittleEndian(record, 23, static_cast<std::uint16_t>(volume.directoryCount), 2);
  PutText(record, 25, volume.cataloguedOn);
  PutText(record, 34, volume.group);
  PutText(record, 43, volume.listingName);
  PutText(record, 52, volume.owner);
  PutText(record, 61, volume.location);
  record[70] = volume.driveLetter;
  record[71] = static_cast<char>(volume.reserved71);
  record[72] = static_cast<char>(volume.mediumCode);
  return Bytes({record.data(), record.size()});
}

// "W":  0 kind | 1 description(52) | 53 reserved(22)
RawCatalog& RawCatalog::W(std::string_view description) {
  Record record = NewRecord('W');
  PutText(record, 1, description);
  return Bytes({record.data(), record.size()});
}

// "I":  0 kind | 1 icon index(2, signed) | 3 icon file path(52) | 55 reserved(20)
RawCatalog& RawCatalog::I(std::int16_t index, std::string_view path) {
  Record record = NewRecord('I');
  // The cast keeps the bit pattern of a negative index: -1 is stored as FF FF.
  PutLittleEndian(record, 1, static_cast<std::uint16_t>(index), 2);
  PutText(record, 3, path);
  return Bytes({record.data(), record.size()});
}

// "P":  0 kind | 1 path(64) | 65 bytes(4) | 69 files(2) | 71 number(2) | 73 reserved(2)
RawCatalog& RawCatalog::P(std::string_view path, std::uint16_t number, std::int32_t bytes,
                          std::int16_t files) {
  Record record = NewRecord('P');
  PutText(record, 1, path);
  // A negative size is stored in two's complement, -1 as FF FF FF FF.
  PutLittleEndian(record, 65, static_cast<std::uint32_t>(bytes), 4);
  PutLittleEndian(record, 69, static_cast<std::uint16_t>(files), 2);
  PutLittleEndian(record, 71, number, 2);
  return Bytes({record.data(), record.size()});
}

RawCatalog& RawCatalog::F(const FileSpec& file) {
  const Record record = FileRecordBytes(file);
  return Bytes({record.data(), record.size()});
}

// "G":  the first 24 bytes of the "F" record, kind "G".
RawCatalog& RawCatalog::G(const FileSpec& file) {
  Record record = FileRecordBytes(file);
  record[0] = 'G';
  // The description starts at offset 23, so its first byte is the last one kept.
  return Bytes({record.data(), 24});
}

RawCatalog& RawCatalog::Bytes(std::string_view bytes) {
  // Appends without any check, so tests can also add broken or cut-off records. The order of the
  // calls is the order in the file.
  bytes_.append(bytes);
  return *this;
}

platform::IconHandle RecordingIcons::ExtractIcon(std::string_view dosPath, int index) {
  requests.push_back({std::string(dosPath), index});
  // The handle is the number of the request, counted after it was added: the first call returns 1,
  // and a test can match a handle to requests[handle - 1].
  return static_cast<platform::IconHandle>(requests.size());
}

std::string ReadHostFile(const std::filesystem::path& path) {
  // A file that cannot be opened gives an empty string, the same as an empty file.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteHostFile(const std::filesystem::path& path, std::string_view bytes) {
  // Binary mode keeps line ends and control bytes as they are; trunc drops the former content, so
  // a shorter text leaves no old tail.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

CatalogFileTest::CatalogFileTest() {
  // Path and file name are set together and must agree, since neither is derived from the other
  // here.
  catalog_.path = "C:\\TEST.CAT";
  catalog_.fileName = "TEST.CAT";
}

}  // namespace voldex::test
