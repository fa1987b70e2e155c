#pragma once

#include <string_view>

// Playing a sound file without waiting for it to end.
namespace platform::gui {

// Plays sound files. Tests put one in that records the calls.
class SoundService {
 public:
  virtual ~SoundService() = default;
  // path is a DOS path or an absolute host path, Windows-1252. Answers false when the
  // file is not there or the sound cannot be started.
  virtual bool PlaySoundFile(std::string_view path) = 0;
};

// The host's service: hands the file to the first of paplay, pw-play and
// aplay found on PATH, started on its own with its output discarded; with
// none of them there it plays nothing and answers false.
class HostSoundService : public SoundService {
 public:
  bool PlaySoundFile(std::string_view path) override;
};

// Installs the service that PlaySoundFile uses; nullptr puts the host's
// back. The caller keeps ownership.
void SetSoundService(SoundService* service);
SoundService& SoundServices();

bool PlaySoundFile(std::string_view path);

}  // namespace platform::gui
