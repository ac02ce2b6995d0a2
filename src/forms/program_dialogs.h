#pragma once

#include "forms/about_form.h"
#include "forms/folder_chooser.h"
#include "forms/key_settings_form.h"
#include "forms/main_form.h"
#include "forms/settings_form.h"
#include "forms/skin_preview_form.h"

// The program's dialogs, each made at its first use and shown again and again from then on: a
// start shows the keyboard and takes input without waiting for windows nobody has asked for.
class ProgramDialogs {
  public:
    ProgramDialogs(KeyboardApplication& application, Shell& shell, HWND applicationWindow, TForm1& mainForm);
    ProgramDialogs(const ProgramDialogs&) = delete;
    ProgramDialogs& operator=(const ProgramDialogs&) = delete;

    // Connects the main window's dialog commands.
    void connect();

    TForm2 Form2;
    TAboutFrm AboutFrm;
    TForm4 Form4;
    TShowSkinForm ShowSkinForm;
    TdirDialog dirDialog;

  private:
    // Makes the dialog unless it is made; false when Windows refused it.
    template <class Dialog> bool ready(Dialog& dialog) {
        return dialog.handle() || dialog.create(applicationWindow_);
    }

    HWND applicationWindow_;
    TForm1& mainForm_;
};
