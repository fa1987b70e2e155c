#pragma once

// Private to the windowing layer: where a printer's document goes once it
// is whole.
#include <QIODevice>
#include <QString>

#include <filesystem>
#include <memory>

namespace platform::gui::qt {

class PrintOutput {
 public:
  virtual ~PrintOutput() = default;
  // The device the document is written to, open for writing; nullptr when
  // it cannot be opened.
  virtual QIODevice* Open() = 0;
  // Hands on the document written; false when that failed.
  virtual bool Deliver(const QString& title) = 0;
  // Drops what was written.
  virtual void Discard() = 0;
};

// Into a host file, which is replaced only when the document is delivered.
std::unique_ptr<PrintOutput> FileOutput(const std::filesystem::path& file);

}  // namespace platform::gui::qt
