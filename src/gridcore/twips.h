// Twips, the unit the layouts and the grids' settings are written in: 15
// twips make one pixel at 96 dots per inch. Sizes given in twips are kept as
// given; only drawing turns them into pixels, to the nearest one.
#pragma once

namespace gridcore {

inline constexpr int kTwipsPerPixel = 15;

// Nearest pixel, halves away from zero: 1 to 7 twips give 0 (a hidden
// column), 8 give 1, and negative offsets mirror positive ones.
constexpr int twipsToPixels(int twips)
{
    return twips >= 0 ? (twips + kTwipsPerPixel / 2) / kTwipsPerPixel
                      : -((-twips + kTwipsPerPixel / 2) / kTwipsPerPixel);
}

constexpr int pixelsToTwips(int pixels)
{
    return pixels * kTwipsPerPixel;
}

} // namespace gridcore
