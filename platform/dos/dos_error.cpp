/*
 * Folds host errno values into DOS error numbers with a single stateless switch. Several errnos
 * share a number, and callers that need another answer for one test errno first, as RenameFile
 * does for EEXIST.
 */
#include "platform/dos/dos_error.h"

#include <cerrno>

namespace platform::dos {

DosError DosErrorFromErrno(int error) {
  switch (error) {
    case 0:
      return kNoError;
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return kPathNotFound;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ENOTEMPTY:
      return kAccessDenied;
    case EBADF:
      return kInvalidHandle;
    case ENOMEM:
      return kOutOfMemory;
    case ENODEV:
    case ENXIO:
    case ENOMEDIUM:
    case ESTALE:
      return kDriveNotReady;
    case EXDEV:
      return kNotSameDevice;
    case EROFS:
      return kWriteProtected;
    case ESPIPE:
      return kSeekError;
    case EBUSY:
    case ETXTBSY:
      return kSharingViolation;
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
      return kDiskFull;
    case EEXIST:
      return kFileExists;
    case EINVAL:
    case EOVERFLOW:
      return kInvalidParameter;
    // Anything unlisted, such as EIO, still comes out as a failure, never as kNoError.
    default:
      return kGeneralFailure;
  }
}

}  // namespace platform::dos
