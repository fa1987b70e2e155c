/*
 * Checks the run-time lookup of functions in the host's shared libraries, and that libmount and
 * libblkid are loaded only once a question needs them. A library that is loaded may stay for the
 * rest of the process, so the cases that watch loading run in child processes and report through
 * their exit code. The last test compares the answers about common filesystem types with those of
 * libmount itself.
 */
#include "platform/dos/host_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/dos/filesystem_type.h"
#include "platform/dos/mount_table.h"
#include "platform/dos/volume_label.h"

namespace {

namespace dos = platform::dos;

// These are the versioned run-time names, which exist without the development packages.
constexpr const char* kLibmount = "libmount.so.1";
constexpr const char* kLibblkid = "libblkid.so.1";

// RTLD_NOLOAD yields a handle only if the library is already in the process, and never loads it.
// The handle still counts as a reference, so it is closed to leave the count as it was.
bool IsLoaded(const char* library) {
  void* handle = dlopen(library, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);
  return handle != nullptr;
}

// Each case runs in a fresh process of this program, where nothing has
// loaded the libraries yet.
class HostLibraryTest : public ::testing::Test {
 protected:
  // The "threadsafe" style starts the program anew for the child; a plain fork would inherit the
  // libraries that earlier tests loaded.
  HostLibraryTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST(HostLibraryFunctionTest, FindsFunctionsOfLibrariesThatAreThere) {
  using Length = decltype(std::strlen);
  Length* length = dos::HostFunction<Length>("libc.so.6", "strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("four"), 4u);
  EXPECT_EQ(dos::HostLibraryFunction("libc.so.6", "no_such_function_anywhere"), nullptr);
  EXPECT_EQ(dos::HostLibraryFunction("libno-such-library.so.7", "strlen"), nullptr);
  // Asked a second time on purpose: a library that failed to load must keep answering null.
  EXPECT_EQ(dos::HostLibraryFunction("libno-such-library.so.7", "strlen"), nullptr);
}

// The mount table is read at every start; it and the types that nearly
// every mount table holds must be told apart without libmount.
TEST_F(HostLibraryTest, CommonFilesystemTypesNeedNoLibmount) {
  // A failed EXPECT in the child would not reach the parent, so the results are gathered in one
  // bool that becomes exit code 0 or 1.
  EXPECT_EXIT(
      {
        bool right = !IsLoaded(kLibmount);
        for (const char* type : {"tmpfs", "proc", "sysfs", "cgroup2", "overlay", "devpts"}) {
          right = right && dos::IsPseudoFilesystem(type) && !dos::IsNetworkFilesystem(type);
        }
        for (const char* type : {"ext4", "vfat", "xfs", "btrfs", "iso9660", "squashfs"}) {
          right = right && !dos::IsNetworkFilesystem(type);
        }
        for (const char* type : {"nfs4", "cifs", "fuse.sshfs", "sshfs"}) {
          right = right && dos::IsNetworkFilesystem(type) && !dos::IsPseudoFilesystem(type);
        }
        right = right && !dos::ReadMountTable().empty();
        std::exit(right && !IsLoaded(kLibmount) && !IsLoaded(kLibblkid) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(HostLibraryTest, OtherFilesystemTypesAreLibmountsToTell) {
  // IsLoaded comes last because the questions before it are what should load the library.
  EXPECT_EXIT(
      {
        const bool right = dos::IsNetworkFilesystem("glusterfs") &&
                           !dos::IsPseudoFilesystem("glusterfs") &&
                           dos::IsPseudoFilesystem("virtiofs") && IsLoaded(kLibmount);
        std::exit(right ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(HostLibraryTest, LibblkidLoadsForTheFirstLabelOfADevice) {
  // A drive with its own label is answered without libblkid, so that is checked before the second
  // drive is asked. The device path need not exist: the attempt to read its label is enough to
  // load the library.
  EXPECT_EXIT(
      {
        dos::Drive plain;
        plain.label = "DISC1";
        const bool plainRight =
            dos::VolumeLabelEntryName(plain) == std::optional<std::string>("DISC1");
        const bool unloaded = !IsLoaded(kLibblkid);
        dos::Drive device;
        device.device = "/no/such/device";
        dos::VolumeLabelEntryName(device);
        std::exit(plainRight && unloaded && IsLoaded(kLibblkid) ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// What the lists answer without libmount is what libmount answers.
TEST(FilesystemTypeTest, CommonTypesAnswerAsLibmountDoes) {
  using TypeTest = int(const char*);
  TypeTest* isNetwork = dos::HostFunction<TypeTest>(kLibmount, "mnt_fstype_is_netfs");
  TypeTest* isPseudo = dos::HostFunction<TypeTest>(kLibmount, "mnt_fstype_is_pseudofs");
  // The pointers are called below, so the test stops here on a host without libmount.
  ASSERT_NE(isNetwork, nullptr);
  ASSERT_NE(isPseudo, nullptr);
  for (const char* type :
       {"nfs",         "nfs4",     "cifs",    "smb3",       "smbfs",      "fuse.sshfs", "autofs",
        "binfmt_misc", "bpf",      "cgroup",  "cgroup2",    "configfs",   "debugfs",    "devpts",
        "devtmpfs",    "efivarfs", "fusectl", "hugetlbfs",  "mqueue",     "nsfs",       "overlay",
        "proc",        "pstore",   "ramfs",   "rpc_pipefs", "securityfs", "sysfs",      "tmpfs",
        "tracefs",     "btrfs",    "exfat",   "ext2",       "ext3",       "ext4",       "f2fs",
        "fuseblk",     "hfsplus",  "jfs",     "ntfs",       "ntfs3",      "xfs",        "iso9660",
        "udf",         "vfat",     "msdos"}) {
    // The libmount functions return an int, so any nonzero value has to count as yes.
    EXPECT_EQ(dos::IsNetworkFilesystem(type), isNetwork(type) != 0) << type;
    EXPECT_EQ(dos::IsPseudoFilesystem(type), isPseudo(type) != 0) << type;
  }
}

}  // namespace
