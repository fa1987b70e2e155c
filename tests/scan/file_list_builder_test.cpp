#include "scan/file_list_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace voldex {
namespace {

// Short names over a small alphabet meet often: equal names, names that
// start others, a space before letters, and bytes above 0x7F that sort after
// every letter. The longest have the eleven characters a stored name holds.
std::string RandomName(std::mt19937& random) {
  static constexpr std::string_view kAlphabet = "AB Z~\xE9";
  static constexpr std::string_view kFirstLetters = "ABZ\xE9";
  std::uniform_int_distribution<std::size_t> length(1, 11);
  std::uniform_int_distribution<std::size_t> letter(0, kAlphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> firstLetter(0, kFirstLetters.size() - 1);
  std::string name(length(random), ' ');
  for (char& c : name) c = kAlphabet[letter(random)];
  name[0] = kFirstLetters[firstLetter(random)];
  return name;
}

// Files in the order they were found, spread over a few directories.
class FoundFiles {
 public:
  explicit FoundFiles(int directories) {
    for (int i = 0; i < directories; ++i) directories_.push_back(volume_.NewDirectory());
  }

  void Add(const std::string& name) {
    FileRecord* file = volume_.NewFile();
    file->SetName(name);
    file->directory = directories_[found_.size() % directories_.size()];
    found_.push_back(file);
  }

  // The list the builder makes of them, checked against the directories'
  // chains on the way.
  std::vector<const FileRecord*> BuildList() const {
    FileListBuilder builder;
    for (FileRecord* file : found_) builder.InsertFileByName(file);
    std::vector<const FileRecord*> list;
    for (const FileRecord* file = builder.Finish(); file != nullptr; file = file->next) {
      list.push_back(file);
    }
    for (const DirectoryRecord* directory : directories_) {
      std::vector<const FileRecord*> chain;
      for (const FileRecord* file = directory->firstFile; file != nullptr;
           file = file->nextInDirectory) {
        chain.push_back(file);
      }
      std::vector<const FileRecord*> inList;
      std::copy_if(list.begin(), list.end(), std::back_inserter(inList),
                   [directory](const FileRecord* file) { return file->directory == directory; });
      EXPECT_EQ(chain, inList) << "a directory's chain follows the list";
    }
    return list;
  }

  // What the list must be: every file once, by name as bytes, equal names in
  // the order they were found.
  std::vector<const FileRecord*> Reference() const {
    std::vector<const FileRecord*> files(found_.begin(), found_.end());
    std::stable_sort(files.begin(), files.end(), [](const FileRecord* a, const FileRecord* b) {
      return a->Name() < b->Name();
    });
    return files;
  }

  const std::vector<FileRecord*>& found() const { return found_; }

 private:
  Volume volume_;
  std::vector<DirectoryRecord*> directories_;
  std::vector<FileRecord*> found_;
};

void ExpectOrderOfReference(const std::vector<std::string>& names) {
  FoundFiles files(3);
  for (const std::string& name : names) files.Add(name);
  EXPECT_EQ(files.BuildList(), files.Reference());
}

TEST(FileListBuilderTest, NoFilesMakeAnEmptyList) {
  FileListBuilder builder;
  EXPECT_EQ(builder.Finish(), nullptr);
}

TEST(FileListBuilderTest, RandomNamesComeOutAsAStableSortByBytes) {
  std::mt19937 random(20261216);
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> names(500);
    for (std::string& name : names) name = RandomName(random);
    ExpectOrderOfReference(names);
  }
}

TEST(FileListBuilderTest, RunsInEitherDirectionAndRepeatsKeepTheirOrder) {
  std::mt19937 random(7);
  std::vector<std::string> names(300);
  for (std::string& name : names) name = RandomName(random);
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  ExpectOrderOfReference(sorted);
  ExpectOrderOfReference({sorted.rbegin(), sorted.rend()});
  // Directories holding the same files, one after another.
  std::vector<std::string> repeated;
  for (int directory = 0; directory < 5; ++directory) {
    repeated.insert(repeated.end(), sorted.begin(), sorted.begin() + 40);
  }
  ExpectOrderOfReference(repeated);
  ExpectOrderOfReference(std::vector<std::string>(50, "README  TXT"));
}

TEST(FileListBuilderTest, AShorterNameSortsBeforeTheLongerOnesItStarts) {
  FoundFiles files(1);
  for (const char* name :
       {"AB", "A       B", "ABCDEFGHIJK", "A", "ABCDEFGHIJ", "AB", "\xE9", "Z"}) {
    files.Add(name);
  }
  const std::vector<const FileRecord*> list = files.BuildList();
  std::vector<std::string_view> names;
  for (const FileRecord* file : list) names.push_back(file->Name());
  EXPECT_EQ(names, (std::vector<std::string_view>{"A", "A       B", "AB", "AB", "ABCDEFGHIJ",
                                                  "ABCDEFGHIJK", "Z", "\xE9"}));
  EXPECT_EQ(list[2], files.found()[0]);
  EXPECT_EQ(list[3], files.found()[5]);
}

}  // namespace
}  // namespace voldex
