#pragma once

#include "app/keyboard_application.h"
#include "platform/shell.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/form.h"
#include "platform/win32/picture_box.h"
#include "platform/win32/push_button.h"
#include "platform/win32/static_label.h"
#include "platform/win32/unique_handle.h"

#include <functional>
#include <optional>
#include <string>

// The key settings dialog: the program, arguments, working folder and icon of a bound key, with
// a preview of the icon. Filled from a key before each show; saving changes the key's whole group.
class TForm4 : public win32::Form {
  public:
    TForm4(KeyboardApplication& application, Shell& shell);
    bool create(HWND owner);

    void fillFromKey(int index);

    // The folder chooser, opened at a starting folder; the chosen folder or nullopt.
    std::function<std::optional<std::string>(const std::optional<std::string>& startFolder)> chooseFolder;

    // The index in the key table of the key the dialog was last filled from.
    int editedKey = 0;

    win32::StaticLabel Label1, Label5, Label2, Label3, Label4;
    win32::EditBox Edit1, Edit4, Edit2, Edit3;
    win32::PushButton BitBtn3, BitBtn4, BitBtn5, BitBtn1, BitBtn2;
    win32::PictureBox Image1{{64, 64}};
    win32::OpenFileDialog OpenDialog1;

  private:
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    // A white picture, ready for an icon.
    void clearPreview();

    KeyboardApplication& application_;
    Shell& shell_;
    win32::UniqueBitmap programGlyph_, folderGlyph_, iconGlyph_, saveGlyph_, closeGlyph_;
};
