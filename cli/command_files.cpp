/*
 * Lists the files of one volume or of a whole catalog. The optional second argument decides which:
 * it is looked up and gives a list of one volume, while without it the list takes each volume in
 * catalog order. From there both cases share the same ListFiles call, and its count decides the
 * exit status.
 */
#include <ostream>
#include <string>
#include <vector>

#include "cli/catalog_loading.h"
#include "cli/cli_app.h"
#include "cli/command_arguments.h"
#include "cli/commands.h"
#include "cli/file_listing.h"
#include "platform/text/ascii_case.h"
#include "platform/text/codepage.h"

namespace voldex::cli {

namespace {

constexpr std::string_view kUsage = "voldex-cli files CATALOG [VOLUME-ID] [--dos] [--json]";
constexpr OptionSpec kOptions[] = {{kJsonOption}, {kDosOption}};

}  // namespace

int RunFilesCommand(const std::vector<std::string>& arguments, std::ostream& out,
                    std::ostream& err) {
  const std::optional<CommandArguments> split = SplitArguments(arguments, kOptions, kUsage, err);
  if (!split) return kExitUsage;
  const std::vector<std::string>& positional = split->positional;
  if (positional.empty() || positional.size() > 2) {
    err << "usage: " << kUsage << "\n";
    return kExitUsage;
  }
  // Decides both which volumes are listed and whether ListFiles is told that there may be several.
  const bool oneVolume = positional.size() == 2;
  Catalog catalog;
  const int status = LoadCatalogArgument({positional[0]}, kUsage, err, catalog);
  if (status != kExitOk) return status;

  // Volume IDs are held in upper case; the program finds them the same way.
  if (oneVolume &&
      !FindVolume(catalog, platform::ToUpperAscii(platform::Utf8ToCp1252(positional[1])))) {
    err << "voldex-cli: no volume " << positional[1] << " in "
        << platform::Cp1252ToUtf8(catalog.path) << "\n";
    return kExitFailed;
  }
  // The catalog owns the volumes; these pointers are valid only while it lives and its volume list
  // is left alone.
  std::vector<const Volume*> volumes;
  if (oneVolume) {
    // The lookup above succeeded and left its volume here.
    volumes.push_back(catalog.currentVolume);
  } else {
    for (const auto& volume : catalog.volumes) volumes.push_back(volume.get());
  }
  // The count is of files listed, so a volume that exists but has nothing to show in the chosen
  // view also ends in failure.
  if (ListFiles(volumes, !oneVolume, StyleOf(*split), out) == 0) {
    err << "voldex-cli: no files to list in " << platform::Cp1252ToUtf8(catalog.path) << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace voldex::cli
