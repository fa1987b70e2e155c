#pragma once

// The one export of VOLDEXAR.DLL: lists the members of the archive at
// archivePath (a DOS path; the reader is chosen by its extension) into the
// archive contents file at listingPath (a DOS path), appending an archive
// record and one record per member. Nothing is written for an archive that
// cannot be read.
extern "C" void VIEWARCHIVE(const char* archivePath, const char* listingPath);
