#pragma once

#include <functional>

#include "platform/base/progress_pulse.h"

namespace platform::dos {

// Entries of a directory between two calls of a listing pulse.
inline constexpr int kListingEntriesPerPulse = 256;

// While one lives, every directory read on its thread (its entries, their
// order and DOS names, and the look a search takes at each entry before it
// delivers the first) calls action after every kListingEntriesPerPulse
// entries: a caller that walks a directory of many thousand files, or one
// on a slow mount, hears from it long before the search answers. The
// listing and the names it gives are the same with or without one. An
// empty action installs nothing; pulses nest, the inner one listening
// while it lives.
class ListingPulse {
 public:
  explicit ListingPulse(std::function<void()> action);
  ~ListingPulse();
  ListingPulse(const ListingPulse&) = delete;
  ListingPulse& operator=(const ListingPulse&) = delete;

 private:
  friend void ListingStep();

  ProgressPulse pulse_;
  ListingPulse* outer_ = nullptr;
  bool installed_ = false;
};

// One entry of a directory read, ordered, named or looked at: the readers
// of this layer count their work here. A load and a test when no pulse
// listens.
void ListingStep();

}  // namespace platform::dos
