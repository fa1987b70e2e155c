#include "ui/list_painting/file_item_painter.h"

#include <algorithm>
#include <string>

#include "catalog/format/text_format.h"
#include "ui/list_painting/file_item_columns.h"
#include "ui/list_painting/file_item_texts.h"

namespace voldex {
namespace {

using platform::gui::DeviceContext;
using platform::gui::Point;
using platform::gui::Size;

constexpr int kTagMarkTop = 6;
constexpr Size kTagMarkSize{13, 8};

// Without a linked volume the result is empty: nothing is drawn, but the column still takes its
// width.
std::string_view VolumeIdOf(const FileRecord& file) {
  return file.volume != nullptr ? file.volume->Id() : std::string_view{};
}

// How one file's item is laid out: the 16-bit record's name in its base
// and extension columns with the short date, or the whole disk's name in
// one column that takes the room the other columns leave, with the date's
// year in full.
class FileItem {
 public:
  FileItem(const ItemPaintRequest& request, const FileRecord& file, FileDisplayChoice choice)
      : canvas_(request),
        dc_(request.dc),
        file_(file),
        choice_(choice),
        whole_(HasHostData(file)),
        dateWidth_(whole_
                       ? std::max(request.display.dateWidth, dc_.TextExtent(kWidestFullDate).width)
                       : request.display.dateWidth) {}

  void Paint() {
    if (IsDualLineLayout(canvas_.display().listType)) {
      PaintDualLine();
    } else {
      PaintSingleLine();
    }
  }

 private:
  const ListDisplay& display() const { return canvas_.display(); }
  int ShortNameWidth() const { return display().baseNameWidth + display().extensionWidth; }

  // The name's column from left; a long name gets the room up to right
  // that the fixed columns after it leave, shared with the last column
  // when the line ends in a text of any length.
  int NameWidth(int left, int right, int fixedColumns, bool sharedWithLast) const {
    if (!whole_) return ShortNameWidth();
    const int room = right - left - fixedColumns;
    return std::max(ShortNameWidth(), sharedWithLast ? room / 2 : room);
  }

  // The name, then the tag mark gap pixels after its column.
  TextLine& PaintName(TextLine& line, int left, int width, int tagMarkGap) {
    if (whole_) {
      canvas_.UseBoldFont();
      line.At(left, width, FittedText(dc_, WholeNameText(file_), width));
      canvas_.UseNormalFont();
    } else {
      NameColumns(canvas_, line, left, file_.Name());
    }
    if (file_.tagged) {
      canvas_.Picture(canvas_.resources().tagMark.get(),
                      Point{line.right() + tagMarkGap, canvas_.rect().top + kTagMarkTop},
                      kTagMarkSize);
    }
    return line;
  }

  // The directory's path as it fits from left to right.
  std::string PathText(int left, int right) {
    const std::string path = FileDirectoryText(file_);
    return whole_ ? FittedText(dc_, path, right - left) : path;
  }

  void PaintDualLine() {
    const int right = canvas_.rect().right;
    FileIconCell(canvas_, file_.Name());
    // The text area ends a pixel before the item, inside its outline.
    const int fixed = 20 + display().numberWidth + 20 + dateWidth_ + 20 + display().nameWidth;
    const int nameWidth = NameWidth(kFileDualLineTextLeft, right - 1, fixed, false);

    TextLine first(canvas_, canvas_.FirstLineTop(), display().lineHeight);
    PaintName(first, kFileDualLineTextLeft, nameWidth, 1)
        .Next(20, display().numberWidth, FileSizeText(file_), TextAlign::kRight)
        .Next(20, dateWidth_, FileDateText(file_), TextAlign::kRight)
        .Next(20, display().nameWidth, VolumeIdOf(file_));

    TextLine second(canvas_, first.bottom() + 2, display().lineHeight);
    second.At(kFileDualLineTextLeft, right - kFileDualLineTextLeft,
              choice_ == FileDisplayChoice::kDescriptions ? std::string(file_.Description())
                                                          : PathText(kFileDualLineTextLeft, right));
  }

  void PaintSingleLine() {
    const int right = canvas_.rect().right;
    const bool descriptions = choice_ == FileDisplayChoice::kDescriptions;
    const int fixed = descriptions ? 20 + display().numberWidth + 10
                                   : 20 + dateWidth_ + 10 + display().nameWidth + 10;
    const int nameWidth = NameWidth(kSingleLineTextLeft, right, fixed, true);
    canvas_.LeadingCell(nameWidth + 3);

    TextLine line(canvas_, canvas_.FirstLineTop(), canvas_.SingleLineHeight());
    PaintName(line, kSingleLineTextLeft, nameWidth, 5);
    if (descriptions) {
      line.Next(20, display().numberWidth, FileSizeText(file_), TextAlign::kRight)
          .Rest(10, right, file_.Description());
    } else {
      line.Next(20, dateWidth_, FileDateText(file_), TextAlign::kRight)
          .Next(10, display().nameWidth, VolumeIdOf(file_));
      line.Rest(10, right, PathText(line.right() + 10, right));
    }
  }

  ItemCanvas canvas_;
  DeviceContext& dc_;
  const FileRecord& file_;
  FileDisplayChoice choice_;
  bool whole_;
  int dateWidth_;
};

}  // namespace

void PaintFileItem(const ItemPaintRequest& request, const FileRecord& file,
                   FileDisplayChoice choice) {
  FileItem(request, file, choice).Paint();
}

}  // namespace voldex
