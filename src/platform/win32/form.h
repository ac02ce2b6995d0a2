#pragma once

#include "platform/geometry.h"
#include "platform/win32/control_table.h"
#include "platform/win32/tool_tips.h"
#include "platform/win32/unique_handle.h"
#include "platform/win32/window.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace win32 {

// A dialog window that is created once, hidden, and shown modally again and again. Closing it
// hides it. Its controls come from one table, created in tab order.
class Form : public Window {
  public:
    struct Look {
        Caption caption;
        Size client;
        COLORREF background = GetSysColor(COLOR_BTNFACE);
        const wchar_t* fontFace = L"MS Sans Serif";
        int fontPixels = 11;
    };

    // The hidden form, owned by owner (the application window).
    bool createForm(HWND owner, const Look& look);

    // Shows the form and returns once it has been closed. Every other window of the thread
    // takes no input meanwhile. A WM_QUIT that arrives meanwhile ends the show and is posted again.
    void showModal();
    bool isShowing() const { return modal_; }
    // Hides the form; a modal show returns.
    void close();

    // Runs an event handler: an error that escapes it is shown in a message box with its text,
    // and the handler ends there.
    void guarded(const std::function<void()>& handler);

    // Shows the texts of the caption, the table and the hints again, in the language now in use.
    void showTexts();

    const std::vector<ControlRow>& controlTable() const { return table_; }
    // The window a row's control lies in: its panel's, or the form's.
    HWND parentOf(const ControlRow& row) const;
    const ToolTips& hints() const { return hints_; }
    COLORREF background() const { return background_; }
    HFONT font() const { return font_.get(); }

  protected:
    // Creates the controls of the table in tab order (the others first, in table order).
    // False when any of them cannot be made.
    bool createControls(std::vector<ControlRow> table);
    // The button that Enter presses when the focus is not on a button.
    void setDefaultButton(Control& button) { defaultButton_ = &button; }

    // Each time the form becomes the active window, which includes every show.
    virtual void FormActivate() {}
    // After showTexts, for the texts a form shows beyond its table.
    virtual void textsChanged() {}
    // Escape and the close box: the form closes.
    virtual void FormClose() { close(); }

    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    // Enter and Escape as a dialog takes them; Tab and the arrows through IsDialogMessage.
    bool dialogKey(MSG& msg);
    void placeOverActiveWindow();
    void activated(WPARAM state);
    // The font a row's text is drawn in, made once for every form of its look.
    HFONT fontFor(const ControlRow& row);

    Caption caption_;
    UniqueBrush backgroundBrush_;
    COLORREF background_ = 0;
    const wchar_t* fontFace_ = nullptr;
    int fontPixels_ = 0;
    UniqueFont font_;
    std::map<std::tuple<std::wstring, int, bool, bool>, UniqueFont> fonts_;
    std::vector<ControlRow> table_;
    ToolTips hints_;
    Control* defaultButton_ = nullptr;
    HWND focus_ = nullptr; // the control that had the focus when the form was last deactivated
    bool modal_ = false;
};

// A message box over owner with the program's name as its caption.
void showErrorBox(HWND owner, const std::string& text);

} // namespace win32
