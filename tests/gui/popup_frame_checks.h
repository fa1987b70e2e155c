#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <QWindow>

#include "platform/gui/gui_types.h"
#include "platform/gui/windows/qt/qt_windows.h"

namespace voldex::test {

// Checks that the window is a captioned pop-up owned by owner: the desktop
// gets a title and nothing to close, shrink, enlarge or resize it with,
// and keeps the window with its owner.
inline void ExpectCaptionedPopUp(platform::gui::Hwnd window, platform::gui::Hwnd owner) {
  QWidget* frame = platform::gui::qt::FrameWidget(window);
  ASSERT_NE(frame, nullptr);
  const Qt::WindowFlags flags = frame->windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  for (const Qt::WindowType hint :
       {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
        Qt::WindowMaximizeButtonHint, Qt::WindowMinMaxButtonsHint}) {
    EXPECT_FALSE(flags.testFlag(hint)) << hint;
  }
  EXPECT_EQ(frame->minimumSize(), frame->size());
  EXPECT_EQ(frame->maximumSize(), frame->size());
  QWidget* ownerFrame = platform::gui::qt::FrameWidget(owner);
  ASSERT_NE(ownerFrame, nullptr);
  ASSERT_NE(frame->windowHandle(), nullptr);
  EXPECT_EQ(frame->windowHandle()->transientParent(), ownerFrame->windowHandle());
}

}  // namespace voldex::test
