#include "scan/archive_search.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/volumes/catalog_views.h"
#include "platform/bytes/little_endian.h"
#include "platform/dos/drive_table.h"
#include "scan/cataloguing.h"
#include "tests/support/catalog_builder.h"

namespace voldex {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRecord = 25;

class QuietEvents : public CataloguingEvents {
 public:
  void Progress(std::string_view) override {}
  bool ConfirmRecatalog(const Volume&, const Volume&, const RecatalogDifferences&) override {
    return true;
  }
  bool CancelRequested() override { return false; }
};

// One record of an archive contents file, written from its offsets.
std::string Record(char kind, std::string_view name, std::uint16_t date = 0,
                   std::uint32_t size = 0) {
  std::string record(kRecord, '\0');
  record[0] = kind;
  record.replace(1, name.size(), name);
  auto* bytes = reinterpret_cast<std::uint8_t*>(record.data());
  platform::WriteU16(bytes + 15, date);
  platform::WriteU32(bytes + 21, size);
  return record;
}

// Criteria as the dialog reads them, parts in upper case.
SearchCriteria Criteria(std::string_view namePart, std::string_view extension = {},
                        std::int32_t minimumKb = 0) {
  SearchCriteria criteria;
  criteria.namePart = namePart;
  criteria.extensionText = extension;
  criteria.minimumKb = minimumKb;
  criteria.sizeText = minimumKb ? std::to_string(minimumKb) : "";
  return criteria;
}

// A disk pinned to D: with archives made by zip and arj, catalogued with
// its archives listed into C:\ARCS (each listing with its .LFN companion).
// The pin is a link in the home's dosdevices, which the archive library,
// finding the drive letters on its own, reads too.
class ArchiveSearchTest : public ::testing::Test {
 protected:
  ArchiveSearchTest() {
    const fs::path devices = home_.home() / "dosdevices";
    fs::create_directories(devices);
    fs::create_directory_symlink(disk_.path(), devices / "d:");
    platform::dos::Drives().Refresh();
    fs::create_directories(home_.DriveC() / "arcs");
    options_.archiveDirectory = "C:\\ARCS";
    options_.confirmRecatalog = false;
  }

  // Members as "path=content" or "path=content@YYYY-MM-DD", packed by the
  // tool's command line (zip or arj) into the disk's archive at relative.
  void Pack(const std::string& tool, const std::string& relative,
            const std::vector<std::string>& members) {
    const test::TempDir staging;
    std::string names;
    std::string touches = "true";
    for (const std::string& member : members) {
      const std::size_t equals = member.find('=');
      const std::size_t at = member.find('@', equals);
      const std::string name = member.substr(0, equals);
      staging.WriteFile(name, member.substr(equals + 1, at - equals - 1));
      names += " '" + name + "'";
      const std::string date = at == std::string::npos ? "1994-05-10" : member.substr(at + 1);
      touches += " && touch -d '" + date + " 12:00:00' '" + name + "'";
    }
    const fs::path archive = disk_.path() / relative;
    fs::create_directories(archive.parent_path());
    const std::string pack = tool == "zip"
                                 ? "zip -q -X '" + archive.string() + "'" + names
                                 : "arj a -y '" + archive.string() + "'" + names + " > /dev/null";
    const std::string command =
        "cd '" + staging.path().string() + "' && " + touches + " && " + pack;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // Catalogues the disk as a new volume; a second one a second later gets
  // a listing of its own.
  Volume& Catalogue(const std::string& id) {
    options_.volumeIdText = id;
    clock_.Set({2026, 12, 16, 10, 0, seconds_++});
    const CatalogueResult result = CatalogueDrive(catalog_, 'D', options_, events_, views_, 0);
    EXPECT_EQ(result.outcome, CatalogueOutcome::kInserted) << id;
    EXPECT_FALSE(result.volume->ListingName().empty());
    return *result.volume;
  }

  // A listing written by hand for a volume of its own.
  Volume& HandListed(const std::string& id, const std::string& records) {
    catalog_.volumes.push_back(test::MakeVolume(id));
    Volume& volume = *catalog_.volumes.back();
    volume.SetListingName("HAND" + id.substr(0, 4));
    test::WriteHostFile(home_.DriveC() / "arcs" / ("HAND" + id.substr(0, 4) + ".ACT"), records);
    return volume;
  }

  // "VOLUME ARCHIVE MEMBER" of every match, in list order.
  std::vector<std::string> Found(const SearchCriteria& criteria, int sortKey = 1) {
    progress_.clear();
    SearchArchives(catalog_, "C:\\ARCS", criteria, sortKey, list_,
                   [this](std::string_view text) { progress_.emplace_back(text); });
    std::vector<std::string> found;
    for (std::size_t i = 0; i < list_.size(); ++i) {
      found.push_back(std::string(list_[i].VolumeId()) + " " + std::string(list_[i].ArchiveName()) +
                      " " + std::string(list_[i].Name()));
    }
    return found;
  }

  test::ScopedVoldexHome home_;
  test::FixedClock clock_{{2026, 12, 16, 10, 0, 0}};
  test::ScriptedMessageBox boxes_;
  test::TempDir disk_;
  Catalog catalog_;
  CatalogueOptions options_;
  QuietEvents events_;
  NoCatalogViews views_;
  ArchiveMatchList list_;
  std::vector<std::string> progress_;
  int seconds_ = 0;
};

using Lines = std::vector<std::string>;

TEST_F(ArchiveSearchTest, TheNamePartFindsMembersByTheirBaseAndTheirLongName) {
  Pack("zip", "DOCS.ZIP",
       {"readme.txt=r", "bread.c=b", "re.ad=x", "reports/Quarterly Report.odt=q"});
  Pack("arj", "OLD.ARJ", {"Annual Report.txt=a", "readme.1st=o"});
  Catalogue("DISK");

  EXPECT_EQ(Found(Criteria("READ")),
            (Lines{"DISK DOCS    ZIP bread   c  ", "DISK OLD     ARJ readme  1st",
                   "DISK DOCS    ZIP readme  txt"}));
  // The records hold "Quarterly R" and "Annual Report": the long names'
  // bases hold the part, the records' first 8 characters do not.
  EXPECT_EQ(Found(Criteria("REPORT")),
            (Lines{"DISK OLD     ARJ Annual Repo", "DISK DOCS    ZIP Quarterly R"}));
  // The extension belongs to the extension criterion.
  EXPECT_EQ(Found(Criteria("ODT")), Lines{});
  EXPECT_TRUE(boxes_.shown().empty());
}

TEST_F(ArchiveSearchTest, TheWalkHandsOutTheCompanionsPaths) {
  Pack("zip", "SUB/DOCS.ZIP", {"reports/Quarterly Report.odt=q", "readme.txt=r"});
  const Volume& volume = Catalogue("DISK");
  std::vector<std::string> seen;
  ForEachMatchingMember(volume, "C:\\ARCS", Criteria("REPORT"), [&seen](const FoundMember& found) {
    seen.push_back(std::string(found.archiveName) + "|" +
                   (found.archive ? found.archive->path : "") + "|" +
                   (found.detail ? found.detail->path : ""));
    return true;
  });
  EXPECT_EQ(seen, (Lines{"DOCS    ZIP|SUB/DOCS.ZIP|reports/Quarterly Report.odt"}));
}

TEST_F(ArchiveSearchTest, ExtensionsAndClassesTestTheMembersExtension) {
  Pack("zip", "SRC.ZIP", {"main.c=m", "main.cpp=p", "util.h=u", "info.doc=i", "makefile=k"});
  Catalogue("DISK");
  EXPECT_EQ(Found(Criteria("", "C")),
            (Lines{"DISK SRC     ZIP info    doc", "DISK SRC     ZIP main    c  ",
                   "DISK SRC     ZIP main    cpp"}));
  // The class's list holds C: the padded "c  " is reduced to it.
  SearchCriteria sources = Criteria("", "Sources");
  sources.classNumber = 4;
  sources.classExtensions = ",PAS,RES,RC,H,C,ASM,BAS,DLG,FRM,";
  EXPECT_EQ(Found(sources),
            (Lines{"DISK SRC     ZIP main    c  ", "DISK SRC     ZIP util    h  "}));
  // A class name that is none finds nothing.
  EXPECT_EQ(Found(Criteria("", "sources")), Lines{});
}

TEST_F(ArchiveSearchTest, SizesRoundToThousandsAndDatesIncludeTheirDay) {
  Pack("zip", "SIZES.ZIP",
       {"big.txt=" + std::string(9500, 'b') + "@1994-05-09",
        "small.txt=" + std::string(9499, 's') + "@1994-05-10", "late.txt=l@1994-05-11",
        "future.txt=f@2050-01-01"});
  Catalogue("DISK");
  EXPECT_EQ(Found(Criteria("", "", 10)), (Lines{"DISK SIZES   ZIP big     txt"}));

  const std::uint16_t may10 = (14 << 9) | (5 << 5) | 10;
  const auto dated = [&](DateMode mode, std::uint16_t date) {
    SearchCriteria criteria;
    criteria.dateMode = mode;
    criteria.date = date;
    return Found(criteria);
  };
  EXPECT_EQ(dated(DateMode::kOlderThan, may10),
            (Lines{"DISK SIZES   ZIP big     txt", "DISK SIZES   ZIP small   txt"}));
  EXPECT_EQ(dated(DateMode::kOn, may10), (Lines{"DISK SIZES   ZIP small   txt"}));
  // 2050 comes after 1994: the date words compare unsigned.
  EXPECT_EQ(dated(DateMode::kNewerThan, may10),
            (Lines{"DISK SIZES   ZIP future  txt", "DISK SIZES   ZIP late    txt",
                   "DISK SIZES   ZIP small   txt"}));
}

TEST_F(ArchiveSearchTest, EveryVolumeOfTheGroupWithAListingIsSearchedThenSorted) {
  Pack("zip", "A.ZIP", {"one.txt=1", "two.txt=22"});
  Catalogue("FIRST");
  Volume& renamed = Catalogue("SECOND");
  // The ID comes from the catalog, not from the file's volume record.
  renamed.SetId("RENAMED");
  Volume& outside = Catalogue("OUTSIDE");
  outside.inGroup = false;
  // Neither a volume without a listing nor one whose file is gone says a word.
  catalog_.volumes.push_back(test::MakeVolume("NOLIST"));
  catalog_.volumes.push_back(test::MakeVolume("GONE"));
  catalog_.volumes.back()->SetListingName("FGONE");

  // Largest first; equal in full, the later volume's entry comes first.
  EXPECT_EQ(Found(Criteria("", "TXT"), 8),
            (Lines{"RENAMED A       ZIP two     txt", "FIRST A       ZIP two     txt",
                   "RENAMED A       ZIP one     txt", "FIRST A       ZIP one     txt"}));
  // In table order: the renamed volume kept its place.
  EXPECT_EQ(progress_, (Lines{"Scanning volume FIRST...", "Scanning volume RENAMED...",
                              "Scanning volume GONE...", "Sorting entries..."}));
  EXPECT_TRUE(boxes_.shown().empty());
  // A new search starts from an empty list.
  EXPECT_EQ(Found(Criteria("ONE")),
            (Lines{"RENAMED A       ZIP one     txt", "FIRST A       ZIP one     txt"}));
}

TEST_F(ArchiveSearchTest, TheListTakesTheFirstThousandMatchesInFileOrder) {
  // No volume record at the start: the volume's ID is the catalog's anyway.
  std::string records = Record('A', "BIG     ZIP", 0, 1200);
  for (int n = 1199; n >= 0; --n) {
    char name[16];
    std::snprintf(name, sizeof name, "M%04d   TXT", n);
    records += Record('F', name);
  }
  HandListed("BIG", records);
  HandListed("MORE", Record('V', "MORE") + Record('A', "MORE    ZIP") + Record('F', "M9999   TXT"));

  const Lines found = Found(Criteria("M"));
  ASSERT_EQ(found.size(), ArchiveMatchList::kCapacity);
  EXPECT_EQ(found.front(), "BIG BIG     ZIP M0200   TXT");
  EXPECT_EQ(found.back(), "BIG BIG     ZIP M1199   TXT");
}

TEST_F(ArchiveSearchTest, MembersWithoutAnArchiveRecordKeepTheLastArchivesName) {
  HandListed("ODD", Record('F', "LOST    TXT") + Record('V', "ODD") + Record('A', "ONE     ZIP") +
                        Record('F', "FIRST   TXT") + Record('V', "ODD") +
                        Record('F', "AFTER   TXT"));
  EXPECT_EQ(Found(Criteria("", "TXT")), (Lines{"ODD ONE     ZIP AFTER   TXT",
                                               "ODD ONE     ZIP FIRST   TXT", "ODD  LOST    TXT"}));
}

}  // namespace
}  // namespace voldex
