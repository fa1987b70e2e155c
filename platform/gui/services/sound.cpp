/*
 * Plays a sound file by starting an external player program for it. A call goes through the
 * installed service or, without one, the host's, which first turns the path into an existing host
 * file and then looks for a player. A failure at either step answers false before anything is
 * started.
 */
#include "platform/gui/services/sound.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/dos_path.h"
#include "platform/dos/host_program.h"
#include "platform/gui/services/detached_spawn.h"
#include "platform/gui/services/service_seam.h"
#include "platform/text/codepage.h"

namespace platform::gui {
namespace {

ServiceSeam<SoundService, HostSoundService>& Services() {
  // Made on the first call, so it is ready even when another static object's constructor uses it.
  static ServiceSeam<SoundService, HostSoundService> seam;
  return seam;
}

// An absolute host path is taken as it is; anything else goes through the
// drive namespace.
std::optional<std::filesystem::path> LocateSoundFile(std::string_view path) {
  std::filesystem::path host;
  if (path.starts_with('/')) {
    host = Cp1252ToUtf8(path);
  } else if (dos::ResolveDosPath(path, dos::PathUse::kExisting, host) != dos::kNoError) {
    return std::nullopt;
  }
  // With an error code the check does not throw; a file that cannot be examined counts as not
  // there.
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(host, ignored)) return std::nullopt;
  return host;
}

std::optional<std::filesystem::path> FindPlayer() {
  // The order is the preference: aplay is taken only when neither paplay nor pw-play is found.
  for (std::string_view player : {"paplay", "pw-play", "aplay"}) {
    if (auto found = dos::FindHostProgram(player)) return found;
  }
  return std::nullopt;
}

}  // namespace

bool HostSoundService::PlaySoundFile(std::string_view path) {
  const std::optional<std::filesystem::path> file = LocateSoundFile(path);
  if (!file) return false;
  const std::optional<std::filesystem::path> player = FindPlayer();
  if (!player) return false;
  // The answer tells whether the player was started, not whether it could play the file.
  return SpawnDetached({player->string(), file->string()}, {}, true) == 0;
}

void SetSoundService(SoundService* service) {
  Services().Install(service);
}

SoundService& SoundServices() {
  return Services().Current();
}

bool PlaySoundFile(std::string_view path) {
  return SoundServices().PlaySoundFile(path);
}

}  // namespace platform::gui
