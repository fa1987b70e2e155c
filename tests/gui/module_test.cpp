/*
 * Loads a small test library from disk and checks how modules are found, counted, freed and
 * searched for procedures and pictures. The test program exports a resource directory under the
 * same symbol name as the library does, so the tests can tell whether each module answers from its
 * own. The fixture points the program directory at the library and frees what Load recorded. Tests
 * that count references call LoadLibrary directly instead.
 */
#include "platform/gui/modules/modules.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/gui/module_library/test_resource_module.h"
#include "tests/support/temp_dir.h"

// The test program's own resources, published as the program publishes its
// own: a bitmap under the same number as one of the library's, and one by
// name.
namespace {

// Five by four pixels make the 20 entries, all palette index 10; the width of 5 tells this picture
// from the library's 34 wide one.
std::vector<std::uint8_t> ProgramPicture() {
  voldex::test::DibSpec spec{5, 4, 4, voldex::test::StandardPalette()};
  spec.pixels.assign(20, 10);  // green
  return voldex::test::MakeDib(spec);
}

// The entries below point into this vector's storage, so it is defined before them and must stay
// unchanged.
const std::vector<std::uint8_t> kProgramPicture = ProgramPicture();

// An entry has either a number, with a null name, or a name, with number 0.
const platform::gui::ResourceEntry kProgramEntries[] = {
    {platform::gui::ResourceType::kBitmap, 1300, nullptr, kProgramPicture.data(),
     kProgramPicture.size()},
    {platform::gui::ResourceType::kBitmap, 0, "VOLDEXLOGO", kProgramPicture.data(),
     kProgramPicture.size()},
};

}  // namespace

// A const at namespace scope would be private to this file; extern "C" makes it visible and keeps
// the name unmangled, so it can be looked up by that name.
extern "C" const platform::gui::ResourceDirectory VoldexResources{kProgramEntries,
                                                                  std::size(kProgramEntries)};

namespace voldex::test {
namespace {

using platform::gui::FreeLibrary;
using platform::gui::LoadBitmap;
using platform::gui::LoadCursor;
using platform::gui::LoadIcon;
using platform::gui::LoadLibrary;
using platform::gui::ModuleHandle;
using platform::gui::ProgramModule;
using platform::gui::Rgb;

constexpr const char kModuleDirectory[] = VOLDEX_TEST_MODULE_DIR;
constexpr const char kLibraryName[] = "TESTRES.DLL";

// RTLD_NOLOAD loads nothing, but a library already in memory gains a reference. The dlclose gives
// that back; without it the question itself would keep the library loaded.
bool IsLoaded(const std::filesystem::path& file) {
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) {
    return false;
  }
  dlclose(handle);
  return true;
}

// The program's directory is the one TESTRES.DLL was built into; every
// library a test loads is freed again.
class ModuleTest : public testing::Test {
 protected:
  // The directory is shared by the whole process, so the destructor sets it back to the empty
  // path, which stands for the default.
  ModuleTest() { platform::gui::SetProgramDirectory(kModuleDirectory); }
  ~ModuleTest() override {
    for (ModuleHandle module : loaded_) {
      FreeLibrary(module);
    }
    platform::gui::SetProgramDirectory({});
  }

  // Records each successful load, even of a library already loaded, because each one needs its own
  // FreeLibrary.
  ModuleHandle Load(std::string_view name) {
    ModuleHandle module = LoadLibrary(name);
    if (module != nullptr) {
      loaded_.push_back(module);
    }
    return module;
  }

  // One entry per successful Load, so the same handle may appear several times.
  std::vector<ModuleHandle> loaded_;
};

// All four spellings, the full path included, must give the same handle, not a second copy.
TEST_F(ModuleTest, LibraryIsFoundByNameInTheProgramsDirectory) {
  const ModuleHandle library = Load(kLibraryName);
  ASSERT_NE(library, nullptr);
  EXPECT_NE(library, ProgramModule());
  // The platform's names ignore letter case and may leave out ".DLL".
  EXPECT_EQ(Load("testres.dll"), library);
  EXPECT_EQ(Load("TESTRES"), library);
  EXPECT_EQ(Load((std::filesystem::path(kModuleDirectory) / kLibraryName).string()), library);
}

TEST_F(ModuleTest, MissingOrForeignLibraryGivesNone) {
  EXPECT_EQ(Load("NOSUCH.DLL"), nullptr);
  EXPECT_EQ(Load(""), nullptr);
  TempDir dir;
  dir.WriteFile("FAKE.DLL", "MZ this is no library of this system");
  // From here the real library is out of reach too, which the last check uses: its name alone no
  // longer finds it.
  platform::gui::SetProgramDirectory(dir.path());
  EXPECT_EQ(Load("FAKE.DLL"), nullptr);
  EXPECT_EQ(Load(kLibraryName), nullptr);
}

TEST_F(ModuleTest, ProgramDirectoryDefaultsToTheExecutables) {
  platform::gui::SetProgramDirectory({});
  EXPECT_TRUE(std::filesystem::exists(platform::gui::ProgramDirectory() / "voldex_gui_tests"));
}

TEST_F(ModuleTest, LibraryStaysLoadedUntilFreedAsOftenAsLoaded) {
  const std::filesystem::path file = std::filesystem::path(kModuleDirectory) / kLibraryName;
  // Loaded past the fixture's Load on purpose: the test frees both references itself, and the
  // destructor would free them again.
  ModuleHandle first = LoadLibrary(kLibraryName);
  ModuleHandle second = LoadLibrary(kLibraryName);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  FreeLibrary(second);
  EXPECT_TRUE(IsLoaded(file));
  FreeLibrary(first);
  EXPECT_FALSE(IsLoaded(file));
  // Neither the program itself nor a null handle is a loaded library; both calls must simply
  // return.
  FreeLibrary(ProgramModule());
  FreeLibrary(nullptr);
}

TEST_F(ModuleTest, ProcedureOfTheLibraryItself) {
  const ModuleHandle library = Load(kLibraryName);
  ASSERT_NE(library, nullptr);
  // The procedure comes back untyped, so the cast has to match the library's declaration: no
  // arguments, an int result.
  auto answer =
      reinterpret_cast<int (*)()>(platform::gui::GetProcAddress(library, "TestModuleAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
  EXPECT_EQ(platform::gui::GetProcAddress(library, "NoSuchProcedure"), nullptr);
  // A function of the libraries it depends on is not its own.
  EXPECT_EQ(platform::gui::GetProcAddress(library, "malloc"), nullptr);
  EXPECT_EQ(platform::gui::GetProcAddress(nullptr, "TestModuleAnswer"), nullptr);
}

TEST_F(ModuleTest, ModuleContainingAnAddress) {
  const ModuleHandle library = Load(kLibraryName);
  ASSERT_NE(library, nullptr);
  const void* procedure = platform::gui::GetProcAddress(library, "TestModuleAnswer");
  EXPECT_EQ(platform::gui::ModuleContaining(procedure), library);
  // The address of data works as well as that of a function; this table lies in the test program.
  EXPECT_EQ(platform::gui::ModuleContaining(&kProgramEntries), ProgramModule());
  EXPECT_EQ(platform::gui::ModuleContaining(nullptr), nullptr);
}

TEST_F(ModuleTest, LibraryPicturesByNumberAndByName) {
  const ModuleHandle library = Load(kLibraryName);
  ASSERT_NE(library, nullptr);

  const auto button = LoadBitmap(library, 1300);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Width(), 34);
  const DibSpec buttonSpec = LibraryButtonPicture();
  // The library's picture has colour (x + y) % 16, so the pixel at 9, 3 is index 12. The string
  // "#1300" reaches the same picture as the number.
  EXPECT_EQ(button->Pixel(9, 3), buttonSpec.palette[12]);
  EXPECT_EQ(LoadBitmap(library, "#1300")->Pixel(9, 3), buttonSpec.palette[12]);

  // Names are found whatever their letter case.
  const auto meter = LoadBitmap(library, "METER");
  ASSERT_NE(meter, nullptr);
  EXPECT_EQ(meter->Width(), 148);
  EXPECT_EQ(meter->Height(), 118);

  const auto icon = LoadIcon(library, 1);
  ASSERT_NE(icon, nullptr);
  // The first 16 rows are masked, so row 15 is the last transparent one and row 16 shows the blue,
  // index 12.
  EXPECT_TRUE(icon->IsTransparent(5, 15));
  EXPECT_EQ(icon->Pixel(5, 16), Rgb(0, 0, 255));

  const auto cursor = LoadCursor(library, "CatCursor");
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->HotSpot(), (platform::gui::Point{9, 4}));
}

// The data of bitmap 1302 is 20 bytes short, exactly one row: 34 pixels at 4 bits take 17 bytes,
// padded to a multiple of four. The loader has to notice this from the size and give null.
TEST_F(ModuleTest, AbsentOrBrokenPicturesGiveNone) {
  const ModuleHandle library = Load(kLibraryName);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(LoadBitmap(library, 1301), nullptr);
  EXPECT_EQ(LoadBitmap(library, "C14"), nullptr);
  EXPECT_EQ(LoadBitmap(library, "#1301"), nullptr);
  // Bitmap 1302 is cut short.
  EXPECT_EQ(LoadBitmap(library, 1302), nullptr);
  // Numbers and names belong to one type of resource.
  EXPECT_EQ(LoadIcon(library, 1300), nullptr);
  // Number 1 exists in the library, but as an icon.
  EXPECT_EQ(LoadBitmap(library, 1), nullptr);
  EXPECT_EQ(LoadCursor(library, "Meter"), nullptr);
  EXPECT_EQ(LoadBitmap(nullptr, 1300), nullptr);
}

// Both modules have a bitmap 1300, and the widths 5 and 34 show which one answered. A name known
// to one module is not looked for in the other.
TEST_F(ModuleTest, ProgramAndLibraryKeepTheirOwnPictures) {
  const ModuleHandle library = Load(kLibraryName);
  ASSERT_NE(library, nullptr);
  const auto programs = LoadBitmap(ProgramModule(), 1300);
  ASSERT_NE(programs, nullptr);
  EXPECT_EQ(programs->Width(), 5);
  EXPECT_EQ(programs->Pixel(0, 0), Rgb(0, 255, 0));
  EXPECT_EQ(LoadBitmap(library, 1300)->Width(), 34);
  EXPECT_NE(LoadBitmap(ProgramModule(), "VoldexLogo"), nullptr);
  EXPECT_EQ(LoadBitmap(library, "VOLDEXLOGO"), nullptr);
  EXPECT_EQ(LoadBitmap(ProgramModule(), "Meter"), nullptr);
}

}  // namespace
}  // namespace voldex::test
