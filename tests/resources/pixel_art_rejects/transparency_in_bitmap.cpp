// Must not compile: only an icon has transparent pixels.
#include "resources/pictures/pixel_art.h"

constexpr auto kPicture = voldex::resources::PixelArtBitmap<3, 2>({
    "KRW",
    "l.d",
});
