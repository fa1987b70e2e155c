/*
 * Checks that icon calls reach the installed service, and that without one extraction answers 0.
 */
#include "platform/shell/icons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RecordingIconService : public platform::IconService {
 public:
  // Notes the request as "path,index" and answers a fixed handle that cannot be mistaken for 0.
  platform::IconHandle ExtractIcon(std::string_view dosPath, int index) override {
    asked = std::string(dosPath) + "," + std::to_string(index);
    return 42;
  }
  void DestroyIcon(platform::IconHandle icon) override { destroyed.push_back(icon); }

  std::string asked;
  std::vector<platform::IconHandle> destroyed;
};

TEST(IconsTest, WithoutAServiceNoFileHasAnIcon) {
  EXPECT_EQ(platform::ExtractIcon("C:\\WINDOWS\\VOLDEXIC.DLL", 0), 0);
}

TEST(IconsTest, InstalledServiceExtractsAndDestroysUntilRemoved) {
  RecordingIconService service;
  platform::SetIconService(&service);
  EXPECT_EQ(platform::ExtractIcon("C:\\ICONS.DLL", 3), 42);
  EXPECT_EQ(service.asked, "C:\\ICONS.DLL,3");
  // Handle 0 means no icon and must not reach the service, so destroyed holds 42 alone.
  platform::DestroyIcon(0);
  platform::DestroyIcon(42);
  EXPECT_EQ(service.destroyed, std::vector<platform::IconHandle>{42});

  // The service is a local variable, so it must be removed before the test returns and leaves a
  // dangling pointer.
  platform::SetIconService(nullptr);
  EXPECT_EQ(platform::ExtractIcon("C:\\ICONS.DLL", 3), 0);
  platform::DestroyIcon(42);
  EXPECT_EQ(service.destroyed.size(), 1u);
}

}  // namespace
