/*
 * Wraps a one-line EDIT control: create sets its styles and lifts the text limit, command turns
 * EN_CHANGE into the control's event, color paints a read-only box in the button face colour, and
 * value and setValue convert between UTF-8 and the box's wide text.
 */
#include "platform/win32/edit_box.h"

#include "platform/win32/control_table.h"
#include "platform/win32/wide_text.h"

namespace win32 {

bool EditBox::create(const ControlSetup& setup) {
    const DWORD style = ES_AUTOHSCROLL | (setup.style & readOnly ? ES_READONLY : 0u);
    if (!createWindow(WC_EDITW, setup, style, WS_EX_CLIENTEDGE)) return false;
    // Room for the longest path Windows knows.
    SendMessageW(window(), EM_SETLIMITTEXT, 0, 0);
    return true;
}

std::optional<LRESULT> EditBox::command(WORD code) {
    if (code != EN_CHANGE) return std::nullopt;
    fire();
    return 0;
}

HBRUSH EditBox::color(HDC dc) {
    // Read from the window's current style, so the colours follow ES_READONLY as the window now
    // has it.
    if (!(GetWindowLongPtrW(window(), GWL_STYLE) & ES_READONLY)) return nullptr;
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return GetSysColorBrush(COLOR_BTNFACE);
}

std::string EditBox::value() const {
    return toUtf8(text());
}

void EditBox::setValue(const std::string& text) {
    setText(toWide(text));
}

} // namespace win32
