#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "tests/support/temp_dir.h"

namespace voldex::test {

// Sets an environment variable while it lives, and puts back what was there.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A PATH of one fresh directory, into which a test puts the programs it
// wants found: shell scripts that leave a trace of how they were started.
class ScopedSearchPath {
 public:
  ScopedSearchPath() : path_("PATH", dir_.path().string()) {}

  const std::filesystem::path& directory() const { return dir_.path(); }

  // An executable script of that name running body with /bin/sh, which
  // finds the system's commands whatever PATH we give it.
  std::filesystem::path AddScript(std::string_view name, std::string_view body) const {
    const std::filesystem::path script =
        dir_.WriteFile(name, "#!/bin/sh\nPATH=/usr/bin:/bin\n" + std::string(body) + "\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
  }

 private:
  TempDir dir_;
  ScopedVariable path_;
};

}  // namespace voldex::test
