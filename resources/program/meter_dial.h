#pragma once

#include <array>

#include "platform/gui/gui_types.h"

// Where the progress meter's needle stands on its dial. The dial picture lays
// its scale out from these points and the meter window draws its needle to
// them, so both take them from here.
namespace voldex::resources {

inline constexpr int kMeterWidth = 148;
inline constexpr int kMeterHeight = 118;

// The needle turns on this point of the dial.
inline constexpr platform::gui::Point kMeterPivot = {75, 90};

// The needle points at the percentage in steps of this size.
inline constexpr int kMeterStep = 5;

// The needle's end for 0, 5, ..., 100 per cent. They do not lie on a circle:
// the dial's marks follow them rather than the other way round.
inline constexpr std::array<platform::gui::Point, 100 / kMeterStep + 1> kMeterNeedleEnds = {{
    {38, 85},  {39, 72},  {41, 67},  {42, 63},  {44, 61},  {45, 59},  {47, 57},
    {51, 53},  {56, 50},  {66, 47},  {75, 45},  {85, 48},  {94, 50},  {99, 54},
    {104, 57}, {105, 59}, {106, 61}, {108, 64}, {110, 67}, {112, 72}, {114, 76},
}};

}  // namespace voldex::resources
