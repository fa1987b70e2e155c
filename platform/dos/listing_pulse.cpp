#include "platform/dos/listing_pulse.h"

#include <utility>

namespace platform::dos {
namespace {

// Per thread: a scan on one thread never calls back into another's window.
thread_local ListingPulse* listening = nullptr;

}  // namespace

ListingPulse::ListingPulse(std::function<void()> action)
    : pulse_(std::move(action), kListingEntriesPerPulse) {
  if (!pulse_.HasAction()) return;
  outer_ = listening;
  listening = this;
  installed_ = true;
}

ListingPulse::~ListingPulse() {
  if (installed_) listening = outer_;
}

void ListingStep() {
  if (listening != nullptr) listening->pulse_.Step();
}

}  // namespace platform::dos
