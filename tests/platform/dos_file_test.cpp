#include "platform/dos/dos_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/dos/drive_table.h"
#include "tests/support/test_environment.h"

namespace {

using platform::dos::DosFile;
using platform::dos::OpenMode;
using platform::dos::SeekOrigin;
namespace dos = platform::dos;

class DosFileTest : public testing::Test {
 protected:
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
  EXPECT_EQ(file.Seek(-5, SeekOrigin::kEnd, &position), dos::kNoError);
  EXPECT_EQ(position, 7);
  char tail[16] = {};
  std::size_t got = 0;
  EXPECT_EQ(file.Read(tail, sizeof tail, got), dos::kNoError);
  EXPECT_EQ(std::string(tail, got), "world");
  EXPECT_EQ(file.Seek(0, SeekOrigin::kBegin, &position), dos::kNoError);
  EXPECT_EQ(file.Seek(7, SeekOrigin::kCurrent, &position), dos::kNoError);
  EXPECT_EQ(position, 7);

  DosFile moved = std::move(file);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(moved.Close(), dos::kNoError);
  EXPECT_FALSE(moved.IsOpen());
  EXPECT_EQ(tree_.ReadFile("Data/New.Bin"), "hello, world");
}

TEST_F(DosFileTest, CreateTruncatesAnExistingFileOfAnyCase) {
  DosFile file;
  ASSERT_EQ(file.Create("D:\\DATA\\OLD.TXT"), dos::kNoError);
  ASSERT_EQ(file.Write("new", 3), dos::kNoError);
  file.Close();
  EXPECT_EQ(tree_.ReadFile("Data/Old.Txt"), "new");
  EXPECT_FALSE(std::filesystem::exists(tree_.path() / "Data" / "OLD.TXT"));
}

TEST_F(DosFileTest, ReadPastTheEndAnswersWhatThereIs) {
  DosFile file;
  ASSERT_EQ(file.Open("D:\\DATA\\OLD.TXT", OpenMode::kRead), dos::kNoError);
  std::string bytes(64, '\0');
  std::size_t got = 0;
  EXPECT_EQ(file.Read(bytes.data(), bytes.size(), got), dos::kNoError);
  EXPECT_EQ(bytes.substr(0, got), "old contents");
  EXPECT_EQ(file.Read(bytes.data(), bytes.size(), got), dos::kNoError);
  EXPECT_EQ(got, 0u);
}

TEST_F(DosFileTest, OpenAnswersDosErrors) {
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
  EXPECT_EQ(file.Read(&byte, 1, got), dos::kInvalidHandle);
  EXPECT_EQ(file.Write("x", 1), dos::kInvalidHandle);
  EXPECT_EQ(file.Seek(0, SeekOrigin::kBegin), dos::kInvalidHandle);
  EXPECT_EQ(file.Size(size), dos::kInvalidHandle);

  ASSERT_EQ(file.Open("D:\\DATA\\OLD.TXT", OpenMode::kRead), dos::kNoError);
  EXPECT_EQ(file.Write("x", 1), dos::kAccessDenied);
  ASSERT_EQ(file.Open("D:\\DATA\\OLD.TXT", OpenMode::kWrite), dos::kNoError);
  EXPECT_EQ(file.Read(&byte, 1, got), dos::kAccessDenied);
}

TEST_F(DosFileTest, WriteToAFullDeviceIsDiskFull) {
  std::filesystem::create_symlink("/dev/full", tree_.path() / "FULL.DAT");
  DosFile file;
  ASSERT_EQ(file.Open("D:\\FULL.DAT", OpenMode::kWrite), dos::kNoError);
  EXPECT_EQ(file.Write("x", 1), dos::kDiskFull);
}

TEST_F(DosFileTest, FileWithoutPermissionIsAccessDenied) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root";
  chmod((tree_.path() / "Data" / "Old.Txt").c_str(), 0);
  DosFile file;
  EXPECT_EQ(file.Open("D:\\DATA\\OLD.TXT", OpenMode::kRead), dos::kAccessDenied);
}

TEST_F(DosFileTest, RenameMovesTheFileAndKeepsTheNewSpelling) {
  ASSERT_EQ(dos::RenameFile("d:\\data\\old.txt", "D:\\DATA\\SUB\\Renamed.Txt"), dos::kNoError);
  EXPECT_EQ(tree_.ReadFile("Data/Sub/Renamed.Txt"), "old contents");
  EXPECT_FALSE(dos::FileExists("D:\\DATA\\OLD.TXT"));
}

TEST_F(DosFileTest, RenameAnswersDosErrors) {
  tree_.WriteFile("Data/Other.Txt", "other");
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
  EXPECT_EQ(tree_.ReadFile("Data/Other.Txt"), "other");
  EXPECT_EQ(tree_.ReadFile("Data/Old.Txt"), "old contents");
}

TEST_F(DosFileTest, DeleteRemovesFilesOnly) {
  EXPECT_EQ(dos::DeleteFile("D:\\DATA\\SUB"), dos::kAccessDenied);
  EXPECT_EQ(dos::DeleteFile("D:\\DATA\\MISSING.TXT"), dos::kFileNotFound);
  EXPECT_EQ(dos::DeleteFile("D:\\NODIR\\OLD.TXT"), dos::kPathNotFound);
  EXPECT_EQ(dos::DeleteFile("D:\\DATA\\OLD.TXT"), dos::kNoError);
  EXPECT_FALSE(std::filesystem::exists(tree_.path() / "Data" / "Old.Txt"));
  EXPECT_TRUE(std::filesystem::is_directory(tree_.path() / "Data" / "Sub"));
}

TEST_F(DosFileTest, FileExistsOnlyForRegularFiles) {
  EXPECT_TRUE(dos::FileExists("D:\\DATA\\OLD.TXT"));
  EXPECT_FALSE(dos::FileExists("D:\\DATA\\SUB"));
  EXPECT_FALSE(dos::FileExists("D:\\DATA\\MISSING.TXT"));
  EXPECT_FALSE(dos::FileExists("Q:\\OLD.TXT"));
}

}  // namespace
