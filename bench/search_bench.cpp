// The search: SearchFiles with a name part over the 5,000,000 files of the
// generated catalog, beside grep -c -F of the same text over a listing of
// the same catalog, one path a line; and the search in archives over 1000
// archive contents files of 2000 members each. Figures and how to run them:
// bench/README.md.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "arclist/listing_companion.h"
#include "arclist/member_detail.h"
#include "arclist/member_record.h"
#include "bench/bench_catalog.h"
#include "catalog/file_lists/file_table.h"
#include "catalog/format/whole_disk_names.h"
#include "catalog/model/catalog.h"
#include "catalog/search/search_files.h"
#include "catalog/volumes/archive_contents.h"
#include "platform/bytes/little_endian.h"
#include "platform/dos/drive_table.h"
#include "scan/archive_search.h"

namespace {

namespace fs = std::filesystem;
namespace arclist = voldex::arclist;
using voldex::Catalog;
using voldex::SearchCriteria;

// Every file's path from its volume's root, one a line, in a temporary
// file made on first use and removed at the end: what grep reads.
struct ListingFile {
  fs::path path = fs::temp_directory_path() / ("voldex-search-listing-" + std::to_string(getpid()));

  ListingFile() {
    const Catalog& catalog = voldex::bench::LoadedBenchCatalog();
    std::ofstream out(path, std::ios::binary);
    std::string block;
    for (const auto& volume : catalog.volumes) {
      for (const voldex::FileRecord* file = volume->firstFile; file != nullptr; file = file->next) {
        block += voldex::WholeFilePath(*file);
        block += '\n';
      }
      out << block;
      block.clear();
    }
  }
  ~ListingFile() {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
};

const fs::path& Listing() {
  static const ListingFile listing;
  return listing.path;
}

// The texts searched: a quarter of the long names hold the first ("00012 -
// Track from a concert recording.flac"), none holds the second.
constexpr const char* kTexts[] = {"Track", "Xylophon"};

std::string UpperAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  }
  return text;
}

// grep's count of the text in the listing, -1 when it could not run.
std::int64_t GrepCount(const std::string& text) {
  const std::string command = "grep -c -F '" + text + "' '" + Listing().string() + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  long long count = -1;
  if (std::fscanf(pipe, "%lld", &count) != 1) count = -1;
  pclose(pipe);
  return count;
}

void BM_SearchFilesByName(benchmark::State& state) {
  Catalog& catalog = voldex::bench::LoadedBenchCatalog();
  const std::string text = kTexts[state.range(0)];
  SearchCriteria criteria;
  criteria.namePart = UpperAscii(text);
  voldex::FileTable table;
  std::int64_t matched = 0;
  for (auto _ : state) matched = voldex::SearchFiles(catalog, criteria, table);
  // grep is case-sensitive and looks at whole paths; this text stands in
  // the long names' bases alone, in one spelling, so both count the same.
  if (matched != GrepCount(text)) state.SkipWithError("grep counts otherwise");
  state.SetLabel(text);
  state.counters["matched"] = static_cast<double>(matched);
  state.SetItemsProcessed(state.iterations() * voldex::bench::kFileRecords);
}
BENCHMARK(BM_SearchFilesByName)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrepListing(benchmark::State& state) {
  const std::string text = kTexts[state.range(0)];
  Listing();
  std::int64_t count = 0;
  for (auto _ : state) count = GrepCount(text);
  if (count < 0) state.SkipWithError("grep did not run");
  state.SetLabel(text);
  state.counters["matched"] = static_cast<double>(count);
  state.counters["listing_MB"] = static_cast<double>(fs::file_size(Listing())) / 1e6;
  state.SetItemsProcessed(state.iterations() * voldex::bench::kFileRecords);
}
BENCHMARK(BM_GrepListing)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1000 volumes, each with an archive contents file of 20 archives of 100
// members and its companion: the members' long paths ("module 07/Source
// file number 1234 of the module.txt") under aliases ("SOURCE~1TXT"), as
// a listing of a host's archives leaves them.
constexpr int kActFiles = 1000;
constexpr int kArchivesPerFile = 20;
constexpr int kMembersPerArchive = 100;
constexpr std::int64_t kMembers =
    static_cast<std::int64_t>(kActFiles) * kArchivesPerFile * kMembersPerArchive;

arclist::MemberRecord MemberRecord(char kind, std::string_view name, std::uint32_t packed,
                                   std::uint32_t original) {
  arclist::MemberRecord record{};
  record[0] = static_cast<std::uint8_t>(kind);
  name.copy(reinterpret_cast<char*>(record.data() + 1), 11);
  platform::WriteU16(record.data() + 13, 0x6000);
  platform::WriteU16(record.data() + 15, 0x5D90);
  platform::WriteU32(record.data() + 17, packed);
  platform::WriteU32(record.data() + 21, original);
  return record;
}

struct ArchiveListings {
  fs::path directory =
      fs::temp_directory_path() / ("voldex-search-acts-" + std::to_string(getpid()));
  Catalog catalog;

  ArchiveListings() {
    fs::create_directories(directory);
    platform::dos::Drive drive;
    drive.letter = 'Q';
    drive.root = directory;
    platform::dos::Drives().Map(drive);
    for (int v = 0; v < kActFiles; ++v) {
      char id[16];
      std::snprintf(id, sizeof id, "ARC%05d", v);
      catalog.volumes.push_back(std::make_unique<voldex::Volume>());
      voldex::Volume& volume = *catalog.volumes.back();
      volume.SetId(id);
      std::snprintf(id, sizeof id, "L%07d", v);
      volume.SetListingName(id);
      Write(directory / (std::string(id) + ".ACT"), directory / (std::string(id) + ".LFN"), v);
    }
  }
  ~ArchiveListings() {
    std::error_code ignored;
    fs::remove_all(directory, ignored);
  }

  static void Write(const fs::path& act, const fs::path& lfn, int volume) {
    std::string records;
    std::string companion(arclist::CompanionHeader());
    const auto add = [&records](const arclist::MemberRecord& record) {
      records.append(reinterpret_cast<const char*>(record.data()), record.size());
    };
    add(MemberRecord('V', "ARC", 0, 0));
    std::uint64_t ordinal = 1;
    for (int a = 0; a < kArchivesPerFile; ++a) {
      std::vector<arclist::MemberRecord> group;
      arclist::ArchiveDetail detail;
      char name[64];
      std::snprintf(name, sizeof name, "BACKUP%02dZIP", a);
      group.push_back(MemberRecord('A', name, kMembersPerArchive, 0));
      std::snprintf(name, sizeof name, "backups/disk %04d/backup %02d.zip", volume, a);
      detail.path = name;
      for (int m = 0; m < kMembersPerArchive; ++m) {
        const int number = a * kMembersPerArchive + m;
        group.push_back(MemberRecord('F', "SOURCE~1TXT", 400 + number, 1000 + number));
        std::snprintf(name, sizeof name, "module %02d/Source file number %04d of the module.txt", a,
                      number);
        arclist::MemberDetail member;
        member.path = name;
        member.originalSize = 1000 + number;
        member.packedSize = 400 + number;
        detail.members.push_back(member);
      }
      for (const auto& record : group) add(record);
      companion += arclist::EncodeCompanionBlock(ordinal, group, detail);
      ordinal += group.size();
    }
    std::ofstream(act, std::ios::binary) << records;
    std::ofstream(lfn, std::ios::binary) << companion;
  }
};

ArchiveListings& Listings() {
  static ArchiveListings listings;
  return listings;
}

// The name part stands only in each file's last member's long name, so
// that every file is read whole and its companion with it; the extension
// matches none, so that the records are read alone.
void BM_SearchArchives(benchmark::State& state) {
  ArchiveListings& listings = Listings();
  SearchCriteria criteria;
  if (state.range(0) == 0) {
    criteria.namePart = "1999";
  } else {
    criteria.extensionText = "ZZZ";
  }
  voldex::ArchiveMatchList list;
  for (auto _ : state) {
    voldex::SearchArchives(listings.catalog, "Q:\\", criteria, 1, list, {});
  }
  if (list.size() != (state.range(0) == 0 ? kActFiles : 0)) state.SkipWithError("matches missing");
  state.SetLabel(state.range(0) == 0 ? "name part, with the companions"
                                     : "extension, records alone");
  state.counters["matched"] = static_cast<double>(list.size());
  state.SetItemsProcessed(state.iterations() * kMembers);
}
BENCHMARK(BM_SearchArchives)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
