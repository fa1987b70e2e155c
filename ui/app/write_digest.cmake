# Writes the digest of the program file beside it, in the form sha256sum
# reads, for the program's start-up check: cmake -DPROGRAM=... -P write_digest.cmake
file(SHA256 "${PROGRAM}" digest)
get_filename_component(name "${PROGRAM}" NAME)
file(WRITE "${PROGRAM}.sha256" "${digest}  ${name}\n")
