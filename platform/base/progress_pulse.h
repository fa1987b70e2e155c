#pragma once

#include <functional>
#include <utility>

namespace platform {

// Calls its action once every `every` steps of a long piece of work: a
// window waiting on the work lets its pending messages run there, so a
// single directory, file or listing of many thousand entries never keeps
// it from painting or from hearing Cancel. A step costs a count and a
// comparison when nothing listens.
class ProgressPulse {
 public:
  ProgressPulse(std::function<void()> action, int every)
      : action_(std::move(action)), every_(every) {}

  void Step() {
    if (++steps_ < every_) return;
    steps_ = 0;
    if (action_) action_();
  }
  bool HasAction() const { return static_cast<bool>(action_); }
  // The work has just shown progress of its own: count afresh.
  void Restart() { steps_ = 0; }

 private:
  std::function<void()> action_;
  int every_;
  int steps_ = 0;
};

}  // namespace platform
