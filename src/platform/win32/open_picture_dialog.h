#pragma once

#include "platform/bitmap.h"
#include "texts/ui_text.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// The system's open-file dialog with a preview of the selected picture beside the file list.
// The picture is decoded by the program's own decoders, so what the preview shows is what the
// program can load. Like OpenFileDialog it leaves the process's current folder alone.
class OpenPictureDialog {
  public:
    // A picture file decoded, or nullopt when it cannot be.
    using Decoder = std::function<std::optional<Bitmap>(const std::string& file)>;

    OpenPictureDialog(Caption filter, Decoder decoder);

    // The chosen file's full path (UTF-8), or nullopt when the user cancels.
    std::optional<std::string> execute(HWND owner);

    // The picture the preview shows now; empty when none (for tests, while the dialog is open).
    const Bitmap& preview() const { return preview_; }

  private:
    static UINT_PTR CALLBACK hook(HWND child, UINT message, WPARAM wParam, LPARAM lParam);
    void selectionChanged(HWND child);
    void drawPreview(const DRAWITEMSTRUCT& item) const;

    Caption filter_;
    Decoder decoder_;
    Bitmap preview_;
};

} // namespace win32
