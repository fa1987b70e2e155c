// Must not compile: 'x' names no colour.
#include "resources/pictures/pixel_art.h"

constexpr auto kPicture = voldex::resources::PixelArtBitmap<3, 2>({
    "KRW",
    "lxd",
});
