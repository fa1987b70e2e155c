// Must not compile: the second row is one pixel short.
#include "resources/pictures/pixel_art.h"

constexpr auto kPicture = voldex::resources::PixelArtBitmap<3, 2>({
    "KRW",
    "lB",
});
