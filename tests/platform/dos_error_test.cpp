/*
 * Checks the table that turns host errno values into DOS error numbers, the form in which file and
 * disk calls report failures.
 */
#include "platform/dos/dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

namespace dos = platform::dos;

TEST(DosErrorTest, HostFailuresBecomeTheirDosNumbers) {
  // Several host errors share one DOS number, so the host's cause cannot be recovered from it.
  // ENOENT and ENOTDIR stay apart: a missing file against a bad path.
  const struct {
    int error;
    dos::DosError dosError;
  } cases[] = {
      {0, dos::kNoError},
      {ENOENT, dos::kFileNotFound},
      {ENOTDIR, dos::kPathNotFound},
      {ENAMETOOLONG, dos::kPathNotFound},
      {EMFILE, dos::kTooManyOpenFiles},
      {EACCES, dos::kAccessDenied},
      {EPERM, dos::kAccessDenied},
      {EISDIR, dos::kAccessDenied},
      {EBADF, dos::kInvalidHandle},
      {ENOMEDIUM, dos::kDriveNotReady},
      {EXDEV, dos::kNotSameDevice},
      {EROFS, dos::kWriteProtected},
      {ENOSPC, dos::kDiskFull},
      {EFBIG, dos::kDiskFull},
      {EDQUOT, dos::kDiskFull},
      {EEXIST, dos::kFileExists},
      {EIO, dos::kGeneralFailure},
  };
  for (const auto& c : cases) EXPECT_EQ(dos::DosErrorFromErrno(c.error), c.dosError) << c.error;
}

}  // namespace
