#pragma once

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

// What a generated alias is built from: up to 6 characters of the name
// before its last dot and up to 3 of the last extension, upper-cased, with
// spaces and dots left out and other characters DOS cannot hold as "_".
struct AliasParts {
  std::string base;
  std::string extension;
};
AliasParts AliasPartsOf(std::string_view hostName);
// "BASENA~1.EXT"; the base gives way to longer numbers so that it stays 8.
std::string AliasName(const AliasParts& parts, unsigned number);

}  // namespace platform::dos
