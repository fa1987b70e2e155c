#pragma once

namespace platform::dos {

// A function of a shared library of the host, the library opened on the
// first call for any of its functions and kept for the rest of the run:
// libraries that few runs need cost nothing at start-up. nullptr when the
// library or the function is not there.
void* HostLibraryFunction(const char* library, const char* function);

// The same, typed after the declaration the library's own header gives it:
// HostFunction<decltype(blkid_do_safeprobe)>("libblkid.so.1", "blkid_do_safeprobe").
template <typename Function>
Function* HostFunction(const char* library, const char* function) {
  return reinterpret_cast<Function*>(HostLibraryFunction(library, function));
}

}  // namespace platform::dos
