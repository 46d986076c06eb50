#pragma once
// Window measures are written in twips, as the forms were laid out: 15 to a pixel at the
// program's 96 dots per inch. (Printed measures are twips too, 1440 to the inch: see
// PrinterDevice.)
namespace hv {

inline constexpr int kTwipsPerPixel = 15;

// A window measure in pixels, rounded to the nearest pixel.
constexpr int px(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

}  // namespace hv
