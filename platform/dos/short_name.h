#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::dos {

// The rules of DOS 8.3 names over Windows-1252 text.

// Upper and lower case of a Windows-1252 character: A-Z, the accented
// letters, and the four pairs the code page keeps among 0x80-0x9F.
char UpperDos(char c);
char LowerDos(char c);
std::string UpperDos(std::string_view text);
bool EqualIgnoringCase(std::string_view a, std::string_view b);

// A character a DOS file name can hold: letters, digits, the punctuation
// DOS allows and every byte from 0x80 on. Space and . " * + , / : ; < = > ?
// [ \ ] | are not.
bool IsDosNameCharacter(char c);

// The DOS name of a host name that is a valid 8.3 name (1 to 8 characters,
// optionally a dot and 1 to 3 more, every one a DOS name character), upper-
// cased; empty when the host name is anything else.
std::optional<std::string> ValidShortName(std::string_view hostName);

// What a generated alias is built from, taken from the host name alone so
// that the alias does not move when other names come or go beside it: up
// to 2 characters of the name before its last dot (upper-cased, spaces and
// dots left out, "_" for what DOS cannot hold), 4 base-36 characters of
// HostNameHash, and up to 3 characters of the last extension.
struct AliasParts {
  std::string stem;  // readable characters, then the hash characters
  std::string extension;
};
AliasParts AliasPartsOf(std::string_view hostName);
// "ABHHHH~1.EXT"; the stem gives way to longer numbers so that it stays 8.
std::string AliasName(const AliasParts& parts, unsigned number);

// A hash of the host name's bytes that is the same on every run and every
// machine (FNV-1a over 64 bits), because aliases made from it are stored in
// catalogs and settings.
std::uint64_t HostNameHash(std::string_view hostName);

}  // namespace platform::dos
