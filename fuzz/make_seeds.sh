#!/usr/bin/env bash
# Writes the seed corpora of the fuzz targets: fuzz/make_seeds.sh OUTDIR
# makes OUTDIR/zip, arj, lzh, arc_pak, zoo, catalog_companion and
# listing_companion. Archives come from the real
# tools (zip, arj, jlha, arc) where Debian has one; the layouts no tool
# writes (ZOO, PAK method bytes, the old ARC header, spanned and
# self-extracting ZIPs, an ARJ main header with an extended header) are
# built byte by byte. Seeds stay small so that the fuzzers stay fast; the
# largest holds a ZIP behind a stub of 32 KiB, for the search's block ends.
set -euo pipefail

out=$(realpath -m "${1:?usage: fuzz/make_seeds.sh OUTDIR}")
for tool in zip arj jlha arc; do
  command -v "$tool" >/dev/null || { echo "make_seeds.sh: $tool is not installed" >&2; exit 1; }
done
mkdir -p "$out"/{zip,arj,lzh,arc_pak,zoo,catalog_companion,listing_companion}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Fixed contents and times, so that the seeds come out the same every run.
export TZ=UTC
mkdir -p sub
printf 'hello\n' >a.txt
printf 'world\n' >sub/b.dat
head -c 600 /dev/zero | tr '\0' 'x' >c.txt
# Enough to fill two volumes of a multi-volume ARJ set when stored.
for i in $(seq 1 160); do printf '%s' "$i" | sha256sum | head -c 64; done >filler.txt
touch -d '2021-03-04 05:06:07' a.txt sub/b.dat c.txt filler.txt

# Little-endian fields as printf escapes.
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $((($1 >> 8) & 255)); }
le32() { printf '%s%s' "$(le16 $(($1 & 65535)))" "$(le16 $((($1 >> 16) & 65535)))"; }
# A NUL-padded text field of the given width, as escapes too.
padded() {
  printf '%s' "$1"
  for ((i = ${#1}; i < $2; ++i)); do printf '\\x00'; done
}
bytes() { printf '%b' "$@"; }

# ZIP: stored and deflated members, a path with "/", a streamed member with a
# data descriptor, a self-extractor stub in front, a spanned set's marker, an
# archive without members.
zip -q -X -0 "$out/zip/stored.zip" a.txt sub/b.dat
zip -q -X -9 "$out/zip/deflated.zip" a.txt c.txt
printf 'streamed\n' | zip -q -X -fd "$out/zip/streamed.zip" -
{ head -c 300 /dev/zero | tr '\0' 'M'; cat "$out/zip/stored.zip"; } >"$out/zip/sfx.zip"
zip -q -A "$out/zip/sfx.zip"
# A stub that puts the first signature across the search's first block end.
{ head -c 32766 /dev/zero; cat "$out/zip/stored.zip"; } >"$out/zip/straddling_sfx.zip"
{ bytes 'PK\x07\x08'; cat "$out/zip/deflated.zip"; } >"$out/zip/spanned.zip"
{ bytes 'PK\x05\x06'; head -c 18 /dev/zero; } >"$out/zip/empty.zip"
# Sizes left to data descriptors and to ZIP64 fields, read from the central
# directory.
zip -q -X -fz - a.txt sub/b.dat | cat >"$out/zip/zip64_streamed.zip"
printf 'stdin\n' | zip -q -X "$out/zip/zip64_stdin.zip" -

# ARJ: a plain archive, a multi-volume set, and a main header (host MS-DOS, so
# that the times are DOS times) with a first extended header, as the reader
# skips it, before one stored member.
arj a -y -i -jm "$out/arj/plain.arj" a.txt sub/b.dat c.txt >/dev/null
# ARJ for Unix: Unix times, and each member's owner in an extended header.
arj a -y -i -2o "$out/arj/owner.arj" a.txt sub/b.dat >/dev/null
arj a -y -i -m0 -v10k multi.arj filler.txt >/dev/null
for volume in multi.*; do cp "$volume" "$out/arj/${volume^^}"; done
# The CRC-32 of stdin as escapes, taken from the trailer gzip writes.
crc32() { gzip -c | tail -c 8 | head -c 4 | od -An -v -tx1 | tr -d ' \n' | sed 's/../\\x&/g'; }
arj_header() { # TYPE NAME DATA-FILE EXTENDED-HEADER
  local size basic
  size=$(stat -c %s "$3")
  basic="\\x1e\\x0b\\x01\\x00\\x00\\x00$1\\x00$(le16 0x28a3)$(le16 0x5264)$(le32 "$size")"
  basic+="$(le32 "$size")$(crc32 <"$3")$(le16 0)$(le16 0x20)\\x00\\x00$2\\x00\\x00"
  bytes '\x60\xea' "$(le16 $((30 + ${#2} + 2)))" "$basic" "$(bytes "$basic" | crc32)"
  bytes "$(le16 ${#4})"
  [[ -z $4 ]] || bytes "$4" "$(printf '%s' "$4" | crc32)" "$(le16 0)"
}
touch empty
{
  arj_header '\x02' MAIN.ARJ empty EXTENDED
  arj_header '\x00' A.TXT a.txt ''
  cat a.txt
  bytes '\x60\xea\x00\x00'
} >"$out/arj/extended.arj"

# LZH: header levels 0, 1 and 2; a level 0 archive is an ARC/PAK seed too,
# since that reader hands it on.
for level in 0 1 2; do
  jlha "a$level" "$out/lzh/level$level.lzh" a.txt sub/b.dat c.txt >/dev/null
done
cp "$out/lzh/level0.lzh" "$out/arc_pak/renamed_lzh.arc"
# 2,100 empty headers of 4 bytes, packed size 0: more members than the table
# holds, in a seed small enough to mutate.
perl -e 'print "\x04" . "\x00" x 5 for 1 .. 2100' >"$out/lzh/member_cap.lzh"

# ARC and PAK: the tool's stored and packed members, the old header of
# method 1 (no original size), and PAK's own method bytes 10 and 11.
arc a "$out/arc_pak/tool.arc" a.txt c.txt >/dev/null 2>&1
arc_member() { # METHOD NAME SIZE DATA
  bytes '\x1a' "$1" "$(padded "$2" 13)" "$(le32 "$3")" "$(le16 0x5264)$(le16 0x28a3)$(le16 0)"
  [[ $1 == '\x01' ]] || bytes "$(le32 "$3")"
  printf '%s' "$4"
}
{
  arc_member '\x01' OLD.TXT 5 hello
  arc_member '\x02' NEW.TXT 5 world
  bytes '\x1a\x00'
} >"$out/arc_pak/old_header.arc"
{
  arc_member '\x0a' CRUSHED.TXT 5 hello
  arc_member '\x0b' DISTILL.TXT 5 world
  bytes '\x1a\x00'
} >"$out/arc_pak/methods.pak"

# ZOO: the archive header, two entries chained by their offsets, and the
# closing entry whose next offset is 0.
zoo_tag='\xdc\xa7\xc4\xfd'
zoo_entry() { # NEXT DATA-OFFSET NAME SIZE DATE
  bytes "$zoo_tag" '\x02\x00' "$(le32 "$1")$(le32 "$2")$(le16 "$5")$(le16 0x28a3)$(le16 0)"
  bytes "$(le32 "$4")$(le32 "$4")" "$(padded '' 10)" "$(padded "$3" 13)" "$(padded '' 5)"
}
{
  bytes "$(padded 'ZOO 2.10 Archive.' 20)" "$zoo_tag" "$(le32 34)" "$(le32 0xffffffde)\\x02\\x01"
  zoo_entry 96 90 hello.txt 6 0x5264
  printf 'hello\n'
  zoo_entry 158 152 WORLD.DAT 6 0xd264
  printf 'world\n'
  zoo_entry 0 0 '' 0 0
} >"$out/zoo/two.zoo"
# 2,100 entries 10 bytes apart, each overlapping the next: more members than
# the table holds.
perl -e 'print pack("a20 V V l< C C", "ZOO 2.10 Archive.", 0xFDC4A7DC, 34, -34, 2, 1);
  print pack("V v V", 0xFDC4A7DC, 2, $_ + 10) for map { 34 + 10 * $_ } 0 .. 2099' \
  >"$out/zoo/member_cap.zoo"

# Companion files of the fuzz harness's catalog (ALPHA: 2 directories and 3
# files; BETA: 1 and 1), built field by field; the harness gives each
# section the key of a volume in turn and a checksum that holds.
companion_section() { # BODY-ESCAPES: length, a zero checksum and key, the body
  bytes "$1" >section.body
  bytes "$(le32 $(($(stat -c %s section.body) + 16)))" '\x00\x00\x00\x00\x00\x00\x00\x00'
  bytes '\x00\x00\x00\x00\x00\x00\x00\x00'
  cat section.body
}
companion_alpha() { # PARENT-OF-SUB
  local body='\x05ALPHA\x02\x03\x01\x01\x00\x80\x01'
  body+='\x02\x04Root'"\\x03$1"'\x0aSub folder'
  body+='\x07\x01\x0aDeep level\x05\x09SUB\\DEEP\\\x0a\x02\x07'
  body+='\x05\x00\x00\x12A long name 01.txt\x02'
  body+='\x05\x0c\x04\x0202\x04'
  body+='\x07\x00\x00\x05\xc3\x9cber\x80\x80\x80\x80\x14\x01'
  body+='\x01\x00\x00\x0aDeep file!\x02\x00\x08DEEPFILE\x06\xe1\xb5\x01\x00\x04deep'
  companion_section "$body"
}
companion_header='VXLFN\x1a\x01\x00'
{
  bytes "$companion_header"
  companion_alpha '\x00'
  companion_section '\x04BETA\x01\x01\x00\x00\x00\x00\x00\x01\x00\x00\x08Only one'
} >"$out/catalog_companion/two_sections.lfn"
bytes "$companion_header" >"$out/catalog_companion/header_only.lfn"
{
  bytes "$companion_header"
  companion_alpha '\x01'
} >"$out/catalog_companion/parent_loop.lfn"
head -c -10 "$out/catalog_companion/two_sections.lfn" >"$out/catalog_companion/cut.lfn"

# The listing companion: its header alone, and with a block whose checksum
# does not hold; the target adds a whole block after each input itself.
bytes 'VXLN\x01\x00\x00\x00' >"$out/listing_companion/header"
bytes 'VXLN\x01\x00\x00\x00VXLB\x05\x00\x00\x00\x00\x00\x00\x00\x00\x01' >"$out/listing_companion/damaged"

find "$out" -type f -size +40k -print -delete | sed 's/^/make_seeds.sh: too large, left out: /' >&2
echo "seeds in $out: $(find "$out" -type f | wc -l) files"
