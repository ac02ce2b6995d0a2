#include "platform/win32/drop_down_list.h"

#include "platform/win32/wide_text.h"

namespace win32 {

namespace {

// The list under the box shows this many pixels of items before it scrolls.
constexpr int listHeight = 200;

} // namespace

bool DropDownList::create(const ControlSetup& setup) {
    ControlSetup withList = setup;
    // A combo box's height includes its dropped list; the box itself takes the font's height.
    withList.place.bottom += listHeight;
    if (!createWindow(WC_COMBOBOXW, withList, CBS_DROPDOWNLIST | WS_VSCROLL)) return false;
    // The box takes its height from the font; its place in the form is another, by a pixel or two.
    // How the field's height adds up to the box's is the system's (Wine's differs from what it
    // reports): a few steps from the field's height settle it.
    const int wanted = setup.place.bottom - setup.place.top;
    LRESULT field = SendMessageW(window(), CB_GETITEMHEIGHT, WPARAM(-1), 0);
    for (int step = 0; step < 3 && wanted > 0; ++step) {
        RECT box;
        GetWindowRect(window(), &box);
        const int shown = box.bottom - box.top;
        if (shown == wanted) break;
        field += wanted - shown;
        SendMessageW(window(), CB_SETITEMHEIGHT, WPARAM(-1), field);
    }
    return true;
}

std::optional<LRESULT> DropDownList::command(WORD code) {
    if (code != CBN_SELCHANGE) return std::nullopt;
    fire();
    return 0;
}

void DropDownList::setItems(const std::vector<std::string>& items) {
    SendMessageW(window(), CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        SendMessageW(window(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(item).c_str()));
}

int DropDownList::count() const {
    return int(SendMessageW(window(), CB_GETCOUNT, 0, 0));
}

int DropDownList::selectedIndex() const {
    return int(SendMessageW(window(), CB_GETCURSEL, 0, 0));
}

void DropDownList::select(int index) {
    SendMessageW(window(), CB_SETCURSEL, WPARAM(index), 0);
}

std::string DropDownList::selectedText() const {
    const int index = selectedIndex();
    if (index < 0) return {};
    std::wstring text(std::size_t(SendMessageW(window(), CB_GETLBTEXTLEN, WPARAM(index), 0)) + 1, L'\0');
    text.resize(std::size_t(
        SendMessageW(window(), CB_GETLBTEXT, WPARAM(index), reinterpret_cast<LPARAM>(text.data()))));
    return toUtf8(text);
}

} // namespace win32
