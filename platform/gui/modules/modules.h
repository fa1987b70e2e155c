#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/modules/resource_module.h"

// Libraries loaded by name, and the pictures that modules carry. Plain
// functions, so that libraries loaded into the program reach them too.
namespace platform::gui {

// A loaded library or the program itself; nullptr is none.
struct LoadedModule;
using ModuleHandle = LoadedModule*;

// The directory the program's libraries are looked for in: that of the
// program's executable unless a test set another. An empty path puts the
// default back.
std::filesystem::path ProgramDirectory();
void SetProgramDirectory(const std::filesystem::path& directory);

// Loads a library: a plain name ("VOLDEXBT.DLL", any letter case, ".DLL"
// added when it has no extension) from the program's directory, an absolute
// host path, or a DOS path. Loading one again counts up; nullptr when the
// file is not there or is not a library of this system.
ModuleHandle LoadLibrary(std::string_view name);
// Counts down, unloading the library at zero. The program stays.
void FreeLibrary(ModuleHandle module);
// A function or data symbol of that module itself; nullptr when it has none.
void* GetProcAddress(ModuleHandle module, std::string_view name);

ModuleHandle ProgramModule();
// The module whose code or data holds the address: how a library finds its
// own handle. nullptr for an address outside every module.
ModuleHandle ModuleContaining(const void* address);

// The directory the module publishes under kResourceDirectorySymbol, or
// nullptr.
const ResourceDirectory* ModuleResources(ModuleHandle module);

// Pictures by number, or by name without regard to letter case ("#300"
// names number 300). nullptr when the module has no such resource or its
// bytes are no picture.
std::unique_ptr<Bitmap> LoadBitmap(ModuleHandle module, std::uint16_t number);
std::unique_ptr<Bitmap> LoadBitmap(ModuleHandle module, std::string_view name);
std::unique_ptr<Icon> LoadIcon(ModuleHandle module, std::uint16_t number);
std::unique_ptr<Icon> LoadIcon(ModuleHandle module, std::string_view name);
std::unique_ptr<Cursor> LoadCursor(ModuleHandle module, std::uint16_t number);
std::unique_ptr<Cursor> LoadCursor(ModuleHandle module, std::string_view name);

}  // namespace platform::gui
