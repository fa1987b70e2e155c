#pragma once

#include "platform/gui/modules/resource_module.h"

namespace voldex::resources {

// The pictures the program carries, published as its resource directory
// (the program exports it as its VoldexResources symbol). All are known by
// name; none has a number. Bitmaps and icons are 16 colours; every icon is
// 32 × 32 with its transparency mask.
//
//   type    name          size       shows
//   icon    DISK525       32 × 32    medium 5.25-inch diskette
//   icon    DISK35DD      32 × 32    medium 3.5-inch double-density diskette
//   icon    DISK35HD      32 × 32    medium 3.5-inch high-density diskette
//   icon    DISKHD        32 × 32    medium hard disk
//   icon    DISKCD        32 × 32    medium CD-ROM
//   icon    FILEEXE       32 × 32    file kind: programs
//   icon    FILETXT       32 × 32    file kind: anything not named below
//   icon    FILEZIP       32 × 32    file kind: archives
//   icon    FILEWAV       32 × 32    file kind: sound
//   icon    FILEBMP       32 × 32    file kind: pictures
//   icon    FILEDOC       32 × 32    file kind: documents
//   icon    VOLDEXICON    32 × 32    the main window's class icon
//   bitmap  LEDRED        13 × 8     tag mark of a tagged file
//   bitmap  VOLARC        25 × 16    badge: the volume's archives are listed
//   bitmap  VOLDIR        25 × 16    badge: the volume has subdirectories
//   bitmap  VOLDEXLOGO    120 × 43   logo beside the main window's toolbar
//   bitmap  LOGO          288 × 128  the About box
//   bitmap  Meter         148 × 118  the progress meter's dial, marked 0, 50
//                                    and 100 where its needle points for them
//   bitmap  DrvFloppy     32 × 32    select-drive dialog: removable drive
//   bitmap  DrvHardDisk   32 × 32    select-drive dialog: fixed drive
//   bitmap  DrvNetwork    32 × 32    select-drive dialog: network drive
//   bitmap  DrvCDRom      32 × 32    select-drive dialog: CD-ROM drive
//   bitmap  STUFFOMETER   226 × 34   volume information dialog: the usage
//                                    bar's plate; the bar fills 200 × 18
//                                    pixels from 13, 8
//   cursor  CATCURSOR     32 × 32    the busy cursor, two colours, hot spot
//                                    at 12, 11
const platform::gui::ResourceDirectory& ProgramPictureDirectory();

}  // namespace voldex::resources
