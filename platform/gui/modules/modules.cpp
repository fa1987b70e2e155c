/*
 * Loads shared libraries through the dynamic linker and finds the pictures they carry. A library
 * name is first turned into a host file, which is then opened; the module handle is the linker's
 * own handle under another type. Symbol lookups share one check that the symbol lies in the module
 * asked. The resource directory is itself such a symbol, so a picture request runs from symbol to
 * directory to matching entry to decoded bitmap data. The chosen program directory and the
 * program's own handle are kept between calls.
 */
#include "platform/gui/modules/modules.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

#include "platform/dos/dos_path.h"
#include "platform/text/ascii_case.h"

namespace platform::gui {
namespace {

std::filesystem::path& ChosenProgramDirectory() {
  static std::filesystem::path directory;
  return directory;
}

void* RawHandle(ModuleHandle module) {
  return static_cast<void*>(module);
}

// The link map identifies a loaded object, so comparing two of them tells whether an address and a
// handle belong to the same module. Null when the linker cannot answer for the handle.
link_map* LinkMapOf(void* handle) {
  link_map* map = nullptr;
  return dlinfo(handle, RTLD_DI_LINKMAP, &map) == 0 ? map : nullptr;
}

// The file a library name stands for; empty when there is none.
std::filesystem::path LibraryFile(std::string_view name) {
  if (name.empty()) {
    return {};
  }
  if (name.front() == '/') {
    return std::filesystem::path(name);
  }
  if (name.find_first_of("\\:") != std::string_view::npos) {
    std::filesystem::path host;
    return dos::ResolveDosPath(name, dos::PathUse::kExisting, host) == dos::kNoError
               ? host
               : std::filesystem::path();
  }
  std::string file(name);
  // A dot anywhere counts as an extension: "TOOLS" becomes "TOOLS.DLL", while "TOOLS.X" stays as
  // it is.
  if (file.find('.') == std::string::npos) {
    file += ".DLL";
  }
  const std::filesystem::path directory = ProgramDirectory();
  std::error_code error;
  // The exact spelling goes first, so it wins over a file that differs only in letter case and
  // spares the scan below.
  if (std::filesystem::is_regular_file(directory / file, error)) {
    return directory / file;
  }
  // With the error code passed, a directory that cannot be opened gives an empty range instead of
  // an exception, and the name counts as not found.
  for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
    if (EqualIgnoringAsciiCase(entry.path().filename().string(), file)) {
      return entry.path();
    }
  }
  return {};
}

// A symbol defined by the module itself, not by one of the libraries it
// depends on.
void* OwnSymbol(ModuleHandle module, const char* name) {
  if (module == nullptr) {
    return nullptr;
  }
  void* symbol = dlsym(module == ProgramModule() ? RTLD_DEFAULT : RawHandle(module), name);
  if (symbol == nullptr) {
    return nullptr;
  }
  // dlsym also searches a library's dependencies, and RTLD_DEFAULT the whole global scope. Without
  // comparing owners, a library with no resources could answer with those of a library it links
  // to.
  Dl_info info;
  link_map* owner = nullptr;
  if (dladdr1(symbol, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0 ||
      owner != LinkMapOf(RawHandle(module))) {
    return nullptr;
  }
  return symbol;
}

// Which resource is asked for: a number, or a name ("#300" meaning 300).
struct ResourceKey {
  std::uint16_t number = 0;
  // When not empty, this decides the match and the number is ignored. It points into the caller's
  // text, which must outlive the key.
  std::string_view name;
};

ResourceKey KeyOfName(std::string_view name) {
  if (name.size() > 1 && name.front() == '#') {
    std::uint16_t number = 0;
    const char* end = name.data() + name.size();
    const auto [last, error] = std::from_chars(name.data() + 1, end, number);
    // The digits must fill the rest of the name and fit 16 bits: "#300" gives 300, while "#12x"
    // and "#70000" are looked up as names.
    if (error == std::errc() && last == end) {
      return ResourceKey{number, {}};
    }
  }
  return ResourceKey{0, name};
}

const ResourceEntry* FindResource(ModuleHandle module, ResourceType type, const ResourceKey& key) {
  const ResourceDirectory* directory = ModuleResources(module);
  if (directory == nullptr) {
    return nullptr;
  }
  for (std::size_t i = 0; i < directory->count; ++i) {
    const ResourceEntry& entry = directory->entries[i];
    if (entry.type != type) {
      continue;
    }
    // A named entry never answers a number, even an equal one. Among duplicates the first in the
    // directory wins.
    const bool matches =
        key.name.empty() ? entry.name == nullptr && entry.number == key.number
                         : entry.name != nullptr && EqualIgnoringAsciiCase(entry.name, key.name);
    if (matches) {
      return &entry;
    }
  }
  return nullptr;
}

template <typename Picture>
std::unique_ptr<Picture> LoadPicture(ModuleHandle module, ResourceType type,
                                     const ResourceKey& key) {
  const ResourceEntry* entry = FindResource(module, type, key);
  return entry != nullptr ? Picture::FromDib({entry->data, entry->size}) : nullptr;
}

}  // namespace

std::filesystem::path ProgramDirectory() {
  if (!ChosenProgramDirectory().empty()) {
    return ChosenProgramDirectory();
  }
  std::error_code error;
  // If the link cannot be read, the path is empty and so is its parent.
  return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

void SetProgramDirectory(const std::filesystem::path& directory) {
  ChosenProgramDirectory() = directory;
}

ModuleHandle LoadLibrary(std::string_view name) {
  const std::filesystem::path file = LibraryFile(name);
  if (file.empty()) {
    return nullptr;
  }
  // RTLD_NOW makes a library with unresolved symbols fail here rather than at a later call;
  // RTLD_LOCAL keeps its symbols out of the global scope.
  return static_cast<ModuleHandle>(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void FreeLibrary(ModuleHandle module) {
  // The program's handle is opened once and shared by its users, so it must not be closed.
  if (module != nullptr && module != ProgramModule()) {
    dlclose(RawHandle(module));
  }
}

void* GetProcAddress(ModuleHandle module, std::string_view name) {
  // The copy supplies the terminating zero that a string_view need not have.
  return OwnSymbol(module, std::string(name).c_str());
}

ModuleHandle ProgramModule() {
  static void* const program = dlopen(nullptr, RTLD_NOW);
  return static_cast<ModuleHandle>(program);
}

ModuleHandle ModuleContaining(const void* address) {
  Dl_info info;
  link_map* owner = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&owner), RTLD_DL_LINKMAP) == 0) {
    return nullptr;
  }
  // The program gets its cached handle, the value that OwnSymbol and FreeLibrary compare against.
  if (owner == LinkMapOf(RawHandle(ProgramModule()))) {
    return ProgramModule();
  }
  // RTLD_NOLOAD finds the library without loading it, but still counts up, hence the dlclose. The
  // caller gets a handle with no count of its own and must not free it.
  void* handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) {
    // Only the handle is wanted: the library stays loaded, since the address
    // lies in it.
    dlclose(handle);
  }
  return static_cast<ModuleHandle>(handle);
}

const ResourceDirectory* ModuleResources(ModuleHandle module) {
  // The symbol must be the ResourceDirectory object itself, not a pointer to one; the cast cannot
  // check this.
  return static_cast<const ResourceDirectory*>(OwnSymbol(module, kResourceDirectorySymbol));
}

std::unique_ptr<Bitmap> LoadBitmap(ModuleHandle module, std::uint16_t number) {
  return LoadPicture<Bitmap>(module, ResourceType::kBitmap, ResourceKey{number, {}});
}
std::unique_ptr<Bitmap> LoadBitmap(ModuleHandle module, std::string_view name) {
  return LoadPicture<Bitmap>(module, ResourceType::kBitmap, KeyOfName(name));
}
std::unique_ptr<Icon> LoadIcon(ModuleHandle module, std::uint16_t number) {
  return LoadPicture<Icon>(module, ResourceType::kIcon, ResourceKey{number, {}});
}
std::unique_ptr<Icon> LoadIcon(ModuleHandle module, std::string_view name) {
  return LoadPicture<Icon>(module, ResourceType::kIcon, KeyOfName(name));
}
std::unique_ptr<Cursor> LoadCursor(ModuleHandle module, std::uint16_t number) {
  return LoadPicture<Cursor>(module, ResourceType::kCursor, ResourceKey{number, {}});
}
std::unique_ptr<Cursor> LoadCursor(ModuleHandle module, std::string_view name) {
  return LoadPicture<Cursor>(module, ResourceType::kCursor, KeyOfName(name));
}

}  // namespace platform::gui
