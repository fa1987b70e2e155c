/*
 * Checks DosFile, the handle for reading, writing and seeking, and the free functions that rename,
 * delete and look up files by DOS path. Paths go through drive D, mapped to a temporary tree with
 * mixed-case host names, so nearly every test also exercises matching without regard to case.
 * Results are read back from the host side, which shows what really reached the disk and under
 * which spelling. Failures are expected as DOS error numbers, with the handle left closed when an
 * opening is refused.
 */
#include "platform/dos/dos_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos/drive_table.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/test_environment.h"

namespace {

using platform::dos::DosFile;
using platform::dos::OpenMode;
using platform::dos::SeekOrigin;
namespace dos = platform::dos;

class DosFileTest : public testing::Test {
 protected:
  // The host names are in mixed case on purpose: a path such as D:\DATA\OLD.TXT matches none of
  // them literally and must be resolved through the directories.
  DosFileTest() {
    tree_.WriteFile("Data/Old.Txt", "old contents");
    std::filesystem::create_directory(tree_.path() / "Data" / "Sub");
    platform::dos::Drive drive;
    drive.letter = 'D';
    drive.root = tree_.path();
    dos::Drives().Map(drive);
  }

  voldex::test::ScopedVoldexHome home_;
  voldex::test::TempDir tree_;
};

TEST_F(DosFileTest, WrittenBytesReadBackAtEveryPosition) {
  DosFile file;
  ASSERT_EQ(file.Create("d:\\data\\New.Bin"), dos::kNoError);
  ASSERT_EQ(file.Write("hello, world", 12), dos::kNoError);

  std::int64_t size = 0;
  std::int64_t position = -1;
  EXPECT_EQ(file.Size(size), dos::kNoError);
  EXPECT_EQ(size, 12);
  // Five back from the end of 12 bytes is position 7, where "world" begins.
  EXPECT_EQ(file.Seek(-5, SeekOrigin::kEnd, &position), dos::kNoError);
  EXPECT_EQ(position, 7);
  char tail[16] = {};
  std::size_t got = 0;
  // The buffer is larger than what remains, so the call succeeds with got = 5.
  EXPECT_EQ(file.Read(tail, sizeof tail, got), dos::kNoError);
  EXPECT_EQ(std::string(tail, got), "world");
  EXPECT_EQ(file.Seek(0, SeekOrigin::kBegin, &position), dos::kNoError);
  EXPECT_EQ(file.Seek(7, SeekOrigin::kCurrent, &position), dos::kNoError);
  EXPECT_EQ(position, 7);

  // Moving hands over the open file: the source becomes closed, and closing the target is what
  // ends the handle.
  DosFile moved = std::move(file);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(moved.Close(), dos::kNoError);
  EXPECT_FALSE(moved.IsOpen());
  EXPECT_EQ(tree_.ReadFile("Data/New.Bin"), "hello, world");
}

// A handle stands where its own transfers and moves left it, however many
// bytes a transfer really moved; a move to that place may skip the host, but
// every later transfer must happen exactly there.
TEST_F(DosFileTest, EveryTransferHappensWhereTheHandleStands) {
  enum class Op { kRead, kWrite, kFromBegin, kFromCurrent, kFromEnd };
  const struct {
    Op op;
    std::int64_t value;  // bytes to transfer, or the move's offset
  } steps[] = {
      // A read at the end moves nothing: a move to where it asked to go
      // must really move, and the write after it leaves a hole.
      {Op::kWrite, 10},
      {Op::kFromBegin, 10},
      {Op::kRead, 5},
      {Op::kFromBegin, 15},
      {Op::kWrite, 3},
      // A short read moves by what it read.
      {Op::kFromBegin, 4},
      {Op::kRead, 100},
      {Op::kFromBegin, 18},
      {Op::kWrite, 2},
      {Op::kFromEnd, -4},
      {Op::kFromBegin, 16},
      {Op::kRead, 2},
      {Op::kFromCurrent, 3},
      {Op::kFromBegin, 21},
      {Op::kWrite, 1},
      {Op::kFromBegin, 0},
      {Op::kRead, 0},
      {Op::kFromBegin, 0},
      {Op::kRead, 22},
      {Op::kFromBegin, 22},
      {Op::kFromCurrent, -1},
      {Op::kWrite, 2},
      {Op::kFromBegin, 23},
      {Op::kRead, 1},
  };
  DosFile file;
  ASSERT_EQ(file.Create("D:\\DATA\\STEPS.BIN"), dos::kNoError);
  // What the file should hold and where the handle should stand, kept beside the real file. Both
  // go through the same steps and are compared on the way and at the end.
  std::string model;
  std::int64_t position = 0;
  char letter = 'a';
  int step = 0;
  for (const auto& s : steps) {
    ++step;
    switch (s.op) {
      case Op::kRead: {
        std::string got(static_cast<std::size_t>(s.value), '\0');
        std::size_t count = 0;
        ASSERT_EQ(file.Read(got.data(), got.size(), count), dos::kNoError) << step;
        // At or past the end nothing is expected. The test is needed because substr throws when
        // the position lies beyond the end of the string.
        const std::string expected =
            position < static_cast<std::int64_t>(model.size())
                ? model.substr(static_cast<std::size_t>(position), got.size())
                : std::string();
        // Comparing the strings also checks count, since a wrong count gives a different length.
        EXPECT_EQ(got.substr(0, count), expected) << step;
        // Moves by what was read, not by what was asked: the read of 100 at position 4 of 18 bytes
        // yields 14 and leaves the handle at 18.
        position += static_cast<std::int64_t>(count);
        break;
      }
      case Op::kWrite: {
        // Each write uses the next letter, so bytes that land in the wrong place show up in the
        // final comparison.
        const std::string bytes(static_cast<std::size_t>(s.value), letter++);
        ASSERT_EQ(file.Write(bytes.data(), bytes.size()), dos::kNoError) << step;
        const auto at = static_cast<std::size_t>(position);
        // A write beyond the end fills the gap with zeros, as the host does. Writing 3 bytes at 15
        // in a file of 10 leaves zeros at 10 to 14.
        if (model.size() < at + bytes.size()) model.resize(at + bytes.size(), '\0');
        model.replace(at, bytes.size(), bytes);
        position += s.value;
        break;
      }
      case Op::kFromBegin:
      case Op::kFromCurrent:
      case Op::kFromEnd: {
        const SeekOrigin origin = s.op == Op::kFromBegin     ? SeekOrigin::kBegin
                                  : s.op == Op::kFromCurrent ? SeekOrigin::kCurrent
                                                             : SeekOrigin::kEnd;
        std::int64_t answered = -1;
        ASSERT_EQ(file.Seek(s.value, origin, &answered), dos::kNoError) << step;
        // The model works out the target from its own position and size, so the handle's answer is
        // checked against an independent value.
        position = (s.op == Op::kFromBegin     ? 0
                    : s.op == Op::kFromCurrent ? position
                                               : static_cast<std::int64_t>(model.size())) +
                   s.value;
        EXPECT_EQ(answered, position) << step;
        break;
      }
    }
  }
  // Asking the host where the handle stands would put a wrong belief right:
  // only the bytes tell.
  ASSERT_EQ(file.Close(), dos::kNoError);
  // The steps end with 23 bytes: ten a, five zeros, three b, two c, one zero and two e; the single
  // d at 21 was overwritten.
  EXPECT_EQ(tree_.ReadFile("Data/STEPS.BIN"), model);
}

TEST_F(DosFileTest, OpenToReadAnswersTheSizeAtOpening) {
  tree_.WriteFile("Data/Empty.Txt", "");
  // In the failing rows -1 is a filler; the size is compared only when the opening succeeds.
  const struct {
    std::string_view dosPath;
    dos::DosError error;
    std::int64_t size;
  } cases[] = {
      {"D:\\DATA\\OLD.TXT", dos::kNoError, 12},
      {"d:\\data\\empty.txt", dos::kNoError, 0},
      {"D:\\DATA\\SUB", dos::kAccessDenied, -1},
      {"D:\\DATA\\MISSING.TXT", dos::kFileNotFound, -1},
      {"D:\\NODIR\\OLD.TXT", dos::kPathNotFound, -1},
  };
  for (const auto& c : cases) {
    DosFile file;
    std::int64_t size = -1;
    EXPECT_EQ(file.OpenToRead(c.dosPath, size), c.error) << c.dosPath;
    EXPECT_EQ(file.IsOpen(), c.error == dos::kNoError) << c.dosPath;
    if (c.error == dos::kNoError) {
      EXPECT_EQ(size, c.size) << c.dosPath;
    }
  }
  DosFile file;
  std::int64_t size = 0;
  // Learning the size must not move the handle: the first read still starts at byte 0.
  ASSERT_EQ(file.OpenToRead("D:\\DATA\\OLD.TXT", size), dos::kNoError);
  char bytes[3] = {};
  std::size_t got = 0;
  EXPECT_EQ(file.Read(bytes, sizeof bytes, got), dos::kNoError);
  EXPECT_EQ(std::string(bytes, got), "old");
}

// Looking for the path as spelled first finds the very file the directories
// find, whichever spellings of it the host holds.
TEST_F(DosFileTest, TheSpelledPathOpensTheFileTheDirectoriesFind) {
  tree_.WriteFile("LISTS/VX.ACT", "upper");
  tree_.WriteFile("LISTS/vx.act", "lower");
  tree_.WriteFile("LISTS/Mixed.Act", "first of two");
  tree_.WriteFile("LISTS/mixed.act", "second of two");
  tree_.WriteFile("LISTS/Long Listing.act", "long");
  std::filesystem::create_directory(tree_.path() / "LISTS" / "DIR.ACT");
  // A name spelled exactly as on the host wins, so VX.ACT and vx.act open different files.
  // MIXED.ACT matches neither spelling exactly and gets Mixed.Act, which sorts first because
  // capitals come before small letters. The last row holds a NUL and needs its length of 17
  // spelled out; passed to the host as a C string it would end at the NUL and open VX.ACT.
  const struct {
    std::string_view dosPath;
    std::string_view contents;  // or "error N"
  } cases[] = {
      {"D:\\LISTS\\VX.ACT", "upper"},
      {"D:\\LISTS\\vx.act", "lower"},
      {"d:\\lists\\VX.ACT", "upper"},
      {"D:\\LISTS\\MIXED.ACT", "first of two"},
      {"D:\\LISTS\\mixed.act", "second of two"},
      {"D:\\LISTS\\LOO16Q~1.ACT", "long"},
      {"D:\\LISTS\\..\\LISTS\\.\\VX.ACT", "upper"},
      {"D:\\LISTS\\MISSING.ACT", "error 2"},
      {"D:\\NODIR\\VX.ACT", "error 3"},
      {"D:\\LISTS\\VX.ACT\\X", "error 3"},
      {"D:\\LISTS\\DIR.ACT", "error 5"},
      {"Q:\\LISTS\\VX.ACT", "error 15"},
      {std::string_view("D:\\LISTS\\VX.ACT\0X", 17), "error 2"},
  };
  // Both ways of looking run through the same rows, since trying the spelled path first may save
  // work but must not change the answer.
  for (const dos::FirstLook look : {dos::FirstLook::kDirectories, dos::FirstLook::kSpelledPath}) {
    for (const auto& c : cases) {
      DosFile file;
      std::string contents;
      // A nonzero error enters this branch and is written out as text, so one column of the table
      // can hold contents or an error.
      if (const dos::DosError error = file.Open(c.dosPath, OpenMode::kReadWrite, look)) {
        contents = "error " + std::to_string(error);
      } else {
        contents.resize(64);
        std::size_t got = 0;
        EXPECT_EQ(file.Read(contents.data(), contents.size(), got), dos::kNoError);
        contents.resize(got);
      }
      // The trailing 1 or 0 in a failure message tells which way of looking was used.
      EXPECT_EQ(contents, c.contents) << c.dosPath << (look == dos::FirstLook::kSpelledPath);
    }
  }
}

TEST_F(DosFileTest, CreateTruncatesAnExistingFileOfAnyCase) {
  DosFile file;
  ASSERT_EQ(file.Create("D:\\DATA\\OLD.TXT"), dos::kNoError);
  ASSERT_EQ(file.Write("new", 3), dos::kNoError);
  ASSERT_EQ(file.Close(), dos::kNoError);
  EXPECT_EQ(tree_.ReadFile("Data/Old.Txt"), "new");
  // On a host that tells case apart, creating by the literal name would have left a second file
  // beside Old.Txt.
  EXPECT_FALSE(std::filesystem::exists(tree_.path() / "Data" / "OLD.TXT"));
}

TEST_F(DosFileTest, ReadPastTheEndAnswersWhatThereIs) {
  DosFile file;
  ASSERT_EQ(file.Open("D:\\DATA\\OLD.TXT", OpenMode::kRead), dos::kNoError);
  std::string bytes(64, '\0');
  std::size_t got = 0;
  EXPECT_EQ(file.Read(bytes.data(), bytes.size(), got), dos::kNoError);
  EXPECT_EQ(bytes.substr(0, got), "old contents");
  // The end of the file is no error: the call succeeds and reports zero bytes, so callers must
  // look at the count.
  EXPECT_EQ(file.Read(bytes.data(), bytes.size(), got), dos::kNoError);
  EXPECT_EQ(got, 0u);
}

TEST_F(DosFileTest, OpenAnswersDosErrors) {
  // A missing last part is "file not found", a missing directory before it "path not found". A
  // directory in place of the file is refused in either mode.
  const struct {
    std::string_view dosPath;
    OpenMode mode;
    dos::DosError error;
  } cases[] = {
      {"D:\\DATA\\MISSING.TXT", OpenMode::kRead, dos::kFileNotFound},
      {"D:\\NODIR\\OLD.TXT", OpenMode::kRead, dos::kPathNotFound},
      {"D:\\DATA\\SUB", OpenMode::kRead, dos::kAccessDenied},
      {"D:\\DATA\\SUB", OpenMode::kReadWrite, dos::kAccessDenied},
      {"Q:\\OLD.TXT", OpenMode::kRead, dos::kInvalidDrive},
  };
  for (const auto& c : cases) {
    DosFile file;
    EXPECT_EQ(file.Open(c.dosPath, c.mode), c.error) << c.dosPath;
    EXPECT_FALSE(file.IsOpen());
  }
  DosFile file;
  EXPECT_EQ(file.Create("D:\\DATA\\SUB"), dos::kAccessDenied);
  EXPECT_EQ(file.Create("D:\\NODIR\\NEW.TXT"), dos::kPathNotFound);
}

TEST_F(DosFileTest, TransfersAgainstTheModeOrWithoutAFileAreRefused) {
  DosFile file;
  char byte = 0;
  std::size_t got = 0;
  std::int64_t size = 0;
  // A handle that was never opened answers kInvalidHandle, which differs from an open one used
  // against its mode below.
  EXPECT_EQ(file.Read(&byte, 1, got), dos::kInvalidHandle);
  EXPECT_EQ(file.Write("x", 1), dos::kInvalidHandle);
  EXPECT_EQ(file.Seek(0, SeekOrigin::kBegin), dos::kInvalidHandle);
  EXPECT_EQ(file.Size(size), dos::kInvalidHandle);

  ASSERT_EQ(file.Open("D:\\DATA\\OLD.TXT", OpenMode::kRead), dos::kNoError);
  EXPECT_EQ(file.Write("x", 1), dos::kAccessDenied);
  // Opens again on a handle that is still open; the new mode replaces the old one.
  ASSERT_EQ(file.Open("D:\\DATA\\OLD.TXT", OpenMode::kWrite), dos::kNoError);
  EXPECT_EQ(file.Read(&byte, 1, got), dos::kAccessDenied);
}

TEST_F(DosFileTest, WriteBeyondWhatTheDiskTakesIsDiskFull) {
  DosFile file;
  ASSERT_EQ(file.Create("D:\\FULL.DAT"), dos::kNoError);
  // A file size limit plays the full disk. The host reports it as EFBIG, which has the same DOS
  // number as ENOSPC.
  voldex::test::FileSizeLimit limit(4);
  EXPECT_EQ(file.Write("xxxxxxxx", 8), dos::kDiskFull);
}

// A FIFO without a writer would hold every read forever, a device never
// ends or takes everything: only regular files open, and at once.
TEST_F(DosFileTest, WhatIsNoRegularFileIsRefusedAtOnceByEveryOpening) {
  // The two links lead to devices, so the check has to look at what a link points to and not at
  // the link itself.
  ASSERT_EQ(mkfifo((tree_.path() / "PIPE.CAT").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", tree_.path() / "ZERO.DAT");
  std::filesystem::create_symlink("/dev/full", tree_.path() / "FULL.DAT");
  for (const std::string_view dosPath :
       {"D:\\PIPE.CAT", "D:\\ZERO.DAT", "D:\\FULL.DAT", "D:\\DATA\\SUB"}) {
    SCOPED_TRACE(dosPath);
    for (const OpenMode mode : {OpenMode::kRead, OpenMode::kWrite, OpenMode::kReadWrite}) {
      DosFile file;
      EXPECT_EQ(file.Open(dosPath, mode), dos::kAccessDenied);
      EXPECT_EQ(file.Open(dosPath, mode, dos::FirstLook::kSpelledPath), dos::kAccessDenied);
      EXPECT_FALSE(file.IsOpen());
    }
    DosFile file;
    std::int64_t size = -1;
    EXPECT_EQ(file.OpenToRead(dosPath, size), dos::kAccessDenied);
    EXPECT_EQ(file.Create(dosPath), dos::kAccessDenied);
    // CreateNew answers kFileExists here, because for it a taken name is reason enough, whatever
    // the name stands for. Create would have to write into the thing and is denied.
    EXPECT_EQ(file.CreateNew(dosPath), dos::kFileExists);
    EXPECT_FALSE(file.IsOpen());
  }
  DosFile file;
  EXPECT_EQ(file.OpenHost(tree_.path() / "PIPE.CAT", OpenMode::kRead), dos::kAccessDenied);
  // The refused Create above neither replaced nor removed the FIFO.
  EXPECT_TRUE(std::filesystem::is_fifo(tree_.path() / "PIPE.CAT"));
}

TEST_F(DosFileTest, CreateNewLeavesAnExistingFileOfAnyCaseAlone) {
  DosFile file;
  // Neither spelling equals the host's Old.Txt, so an exclusive creation by literal name would
  // succeed and leave two files with one DOS name.
  EXPECT_EQ(file.CreateNew("D:\\DATA\\OLD.TXT"), dos::kFileExists);
  EXPECT_EQ(file.CreateNew("d:\\data\\old.txt"), dos::kFileExists);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(tree_.ReadFile("Data/Old.Txt"), "old contents");

  ASSERT_EQ(file.CreateNew("D:\\DATA\\New.Txt"), dos::kNoError);
  EXPECT_EQ(file.Write("new", 3), dos::kNoError);
  EXPECT_EQ(file.Close(), dos::kNoError);
  EXPECT_EQ(tree_.ReadFile("Data/New.Txt"), "new");
}

TEST_F(DosFileTest, OpenHostOpensTheHostFileAsNamed) {
  DosFile file;
  ASSERT_EQ(file.OpenHost(tree_.path() / "Data" / "Old.Txt", OpenMode::kRead), dos::kNoError);
  char text[32] = {};
  std::size_t got = 0;
  EXPECT_EQ(file.Read(text, sizeof text, got), dos::kNoError);
  EXPECT_EQ(std::string(text, got), "old contents");
  // OpenHost takes a host path literally, without the matching by case that DOS paths get.
  EXPECT_EQ(file.OpenHost(tree_.path() / "Data" / "OLD.TXT", OpenMode::kRead), dos::kFileNotFound);
}

TEST_F(DosFileTest, FileWithoutPermissionIsAccessDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  // Takes the owner's rights away too, so the open fails with EACCES. Deleting the file later
  // needs rights on its directory, not on the file.
  chmod((tree_.path() / "Data" / "Old.Txt").c_str(), 0);
  DosFile file;
  EXPECT_EQ(file.Open("D:\\DATA\\OLD.TXT", OpenMode::kRead), dos::kAccessDenied);
}

TEST_F(DosFileTest, RenameMovesTheFileAndKeepsTheNewSpelling) {
  // The source is found in any case, and so are the target's directories, but the new last name is
  // written as given: Renamed.Txt.
  ASSERT_EQ(dos::RenameFile("d:\\data\\old.txt", "D:\\DATA\\SUB\\Renamed.Txt"), dos::kNoError);
  EXPECT_EQ(tree_.ReadFile("Data/Sub/Renamed.Txt"), "old contents");
  EXPECT_FALSE(dos::FileExists("D:\\DATA\\OLD.TXT"));
}

TEST_F(DosFileTest, RenameAnswersDosErrors) {
  tree_.WriteFile("Data/Other.Txt", "other");
  // An existing target is refused. The host's own rename would replace it silently, so the check
  // must come before the move.
  const struct {
    std::string_view from;
    std::string_view to;
    dos::DosError error;
  } cases[] = {
      {"D:\\DATA\\MISSING.TXT", "D:\\DATA\\NEW.TXT", dos::kFileNotFound},
      {"D:\\NODIR\\OLD.TXT", "D:\\DATA\\NEW.TXT", dos::kPathNotFound},
      {"D:\\DATA\\OLD.TXT", "D:\\NODIR\\NEW.TXT", dos::kPathNotFound},
      {"D:\\DATA\\OLD.TXT", "D:\\DATA\\OTHER.TXT", dos::kAccessDenied},
      {"D:\\DATA\\OLD.TXT", "Q:\\NEW.TXT", dos::kInvalidDrive},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::RenameFile(c.from, c.to), c.error) << c.to;
  // Both files must be untouched after the whole table, the one that was to be moved and the one
  // in its way.
  EXPECT_EQ(tree_.ReadFile("Data/Other.Txt"), "other");
  EXPECT_EQ(tree_.ReadFile("Data/Old.Txt"), "old contents");
}

TEST_F(DosFileTest, DeleteRemovesFilesOnly) {
  // Sub is empty, so a host call that also removes empty directories would succeed here;
  // DeleteFile has to tell the two apart.
  EXPECT_EQ(dos::DeleteFile("D:\\DATA\\SUB"), dos::kAccessDenied);
  EXPECT_EQ(dos::DeleteFile("D:\\DATA\\MISSING.TXT"), dos::kFileNotFound);
  EXPECT_EQ(dos::DeleteFile("D:\\NODIR\\OLD.TXT"), dos::kPathNotFound);
  EXPECT_EQ(dos::DeleteFile("D:\\DATA\\OLD.TXT"), dos::kNoError);
  EXPECT_FALSE(std::filesystem::exists(tree_.path() / "Data" / "Old.Txt"));
  EXPECT_TRUE(std::filesystem::is_directory(tree_.path() / "Data" / "Sub"));
}

// Directories, missing names and unmapped drives all give a plain false, so a caller cannot learn
// the reason from this answer.
TEST_F(DosFileTest, FileExistsOnlyForRegularFiles) {
  EXPECT_TRUE(dos::FileExists("D:\\DATA\\OLD.TXT"));
  EXPECT_FALSE(dos::FileExists("D:\\DATA\\SUB"));
  EXPECT_FALSE(dos::FileExists("D:\\DATA\\MISSING.TXT"));
  EXPECT_FALSE(dos::FileExists("Q:\\OLD.TXT"));
}

}  // namespace
