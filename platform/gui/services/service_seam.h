#pragma once

// A service that tests replace: the one installed, else the default, which
// is made on first use and lives as long as the program.
namespace platform::gui {

template <typename Service, typename Default>
class ServiceSeam {
 public:
  // nullptr puts the default back. The caller keeps ownership.
  void Install(Service* service) { installed_ = service; }
  Service& Current() { return installed_ != nullptr ? *installed_ : default_; }

 private:
  Service* installed_ = nullptr;
  Default default_;
};

}  // namespace platform::gui
