#pragma once

#include "forms/web_page.h"
#include "platform/win32/form.h"
#include "platform/win32/panel.h"
#include "platform/win32/picture.h"
#include "platform/win32/static_label.h"

#include <functional>
#include <string>

// The about box: the banner, three panels of which one shows at a time (the program, contact
// and support, updates and skins) and the navigation bars under them. Links open their pages.
class TAboutFrm : public win32::Form {
  public:
    // Pages open over mainWindow.
    explicit TAboutFrm(HWND mainWindow) : mainWindow_(mainWindow) {}
    bool create(HWND owner);

    // The information panel, as the box shows it when the main window opens it.
    void selectInformationPanel();

    // Every link goes through here: the shell opens the address over the main window.
    std::function<void(HWND owner, const std::string& address)> openPage = openWebPage;

    win32::Picture Image1;
    win32::Panel Panel1;
    win32::StaticLabel Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11, Label12, Label13,
        Label14, Label16;
    win32::Panel Panel2;
    win32::StaticLabel Label19, Label15, Label20, Label17, Label21, Label22;
    win32::Panel Panel3;
    win32::StaticLabel Label23, Label25, Label27, Label24, Label28, Label30, Label29, Label26;
    win32::StaticLabel Label1, Label18, Label2, Label3;

  private:
    void showOnly(win32::Panel& panel);
    void open(const std::string& address);
    // A link of the table: blue, underlined, opening its address when clicked; it shows the
    // address unless given a text.
    win32::ControlRow link(const char* name, win32::StaticLabel& label, Rect place, win32::Panel& panel,
                           const std::string& address, const std::string& text = {});

    HWND mainWindow_;
};
