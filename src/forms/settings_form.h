#pragma once

#include "app/keyboard_application.h"
#include "app/settings_dialog.h"
#include "platform/win32/check_box.h"
#include "platform/win32/color_dialog.h"
#include "platform/win32/drop_down_list.h"
#include "platform/win32/edit_box.h"
#include "platform/win32/form.h"
#include "platform/win32/number_box.h"
#include "platform/win32/open_picture_dialog.h"
#include "platform/win32/panel.h"
#include "platform/win32/picture.h"
#include "platform/win32/push_button.h"
#include "platform/win32/static_label.h"
#include "platform/win32/unique_handle.h"

#include <functional>
#include <string>

// The settings dialog: autorun, hiding, the skin (by title, by file, or a new one from any
// picture), the colours of the key title box, the hold time and the removal of all bindings.
// Filled from the settings before each show; "Сохранить" writes them back and applies them.
class TForm2 : public win32::Form {
  public:
    explicit TForm2(KeyboardApplication& application);
    bool create(HWND owner);

    // Fills every control from the application as it is now.
    void prepare();

    // Shows a picture at its natural size in the skin preview window; throws when it cannot.
    std::function<void(const std::string& picture)> previewSkin;

    bool deleteAllKeys = false;

    win32::StaticLabel Label1, Label10;
    win32::CheckBox CheckBox1, CheckBox2;
    win32::StaticLabel Label11, Label2;
    win32::DropDownList ComboBox1;
    win32::PushButton BitBtn6;
    win32::StaticLabel Label6;
    win32::EditBox Edit1;
    win32::PushButton BitBtn1;
    win32::StaticLabel Label13;
    win32::Picture Image2;
    win32::StaticLabel Label9, Label14;
    win32::PushButton BitBtn7;
    win32::Panel Panel1;
    win32::StaticLabel Label15;
    win32::PushButton BitBtn2;
    win32::StaticLabel Label12, Label7;
    win32::NumberBox SpinEdit1;
    win32::StaticLabel Label8, Label4, Label5;
    win32::PushButton BitBtn5;
    win32::StaticLabel Label3;
    win32::Picture Image1;
    win32::PushButton BitBtn4, BitBtn3;
    win32::StaticLabel LanguageLabel;
    win32::DropDownList LanguageBox;
    win32::OpenPictureDialog OpenDialog1;
    win32::ColorDialog ColorDialog1, ColorDialog2;

  private:
    void BitBtn4Click();
    void BitBtn3Click();
    void BitBtn1Click();
    void BitBtn5Click();
    void ComboBox1Change();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn2Click();
    void Edit1Change();
    void Image2Click();

    void showSample();
    void showWindowsKey();

    KeyboardApplication& application_;
    // The title box colours the sample shows until "Сохранить".
    Color textColor_ = 0;
    Color backColor_ = 0xFFFFFF;
    win32::UniqueBitmap newSkinGlyph_, openGlyph_, textColorGlyph_, backColorGlyph_, deleteGlyph_, saveGlyph_,
        closeGlyph_;
};
