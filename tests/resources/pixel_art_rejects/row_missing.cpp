// Must not compile: the picture is two rows high and gives one.
#include "resources/pictures/pixel_art.h"

constexpr auto kPicture = voldex::resources::PixelArtBitmap<3, 2>({
    "KRW",
});
