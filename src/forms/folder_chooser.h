#pragma once

#include "platform/shell.h"
#include "platform/win32/form.h"
#include "platform/win32/panel.h"
#include "platform/win32/push_button.h"
#include "platform/win32/shell_folder_tree.h"
#include "platform/win32/unique_handle.h"

#include <optional>
#include <string>

// The folder chooser: the shell's folder tree and the two buttons under it. After a modal show,
// selected tells whether the user confirmed a folder that exists, and directory which one.
class TdirDialog : public win32::Form {
  public:
    explicit TdirDialog(Shell& shell) : shell_(shell) {}
    bool create(HWND owner);

    // Opens the tree at startFolder (when given), shows the chooser and gives the confirmed folder.
    // A start the shell cannot resolve throws with the system's message, and nothing is shown.
    std::optional<std::string> choose(const std::optional<std::string>& startFolder);

    bool selected = false;
    std::string directory;

    win32::ShellFolderTree ShellTreeView1;
    win32::Panel Panel1;
    win32::PushButton OK, Cancel;

  protected:
    void FormActivate() override;

  private:
    void OKClick();
    void CancelClick();

    Shell& shell_;
    win32::UniqueBitmap okGlyph_, cancelGlyph_;
};
