#pragma once

#include <memory>

#include "platform/gui/drawing/bitmap.h"
#include "platform/gui/gui_types.h"
#include "widgets/meter/meter_window.h"

namespace voldex::test {

// The needle's end for a percentage 0, 5, ..., 100, as the dial was laid
// out for it.
platform::gui::Point ExpectedNeedleEnd(int percent);

// The dial picture the program carries.
std::unique_ptr<platform::gui::Bitmap> MeterDial();

// What the meter's window shows now (painting it first if it never was).
std::unique_ptr<platform::gui::Bitmap> Shown(const MeterWindow& meter);

// What a new meter shows when the value is set before its first paint.
std::unique_ptr<platform::gui::Bitmap> FreshMeterAt(int percent);

// Checks that the shot is the dial with only the needle from the pivot to
// `end` drawn over it by exclusive-or in red: every changed pixel lies
// on the two-pixel line and is the dial's colour exclusive-ored with red,
// and the line reaches from the hub to the end.
void ExpectNeedleOnly(const platform::gui::Bitmap& dial, const platform::gui::Bitmap& shot,
                      platform::gui::Point end);

// Whether the two pictures agree pixel for pixel.
bool SamePixels(const platform::gui::Bitmap& a, const platform::gui::Bitmap& b);

}  // namespace voldex::test
