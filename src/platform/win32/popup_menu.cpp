/*
 * Wraps Win32 menu calls. MenuItems appends and renames items on a menu it does not own, and
 * PopupMenu owns a pop-up menu and shows it at a screen point.
 */
#include "platform/win32/popup_menu.h"

namespace win32 {

void MenuItems::appendItem(UINT id, const std::wstring& caption) {
    AppendMenuW(menu_, MF_STRING, id, caption.c_str());
}

void MenuItems::appendSeparator() {
    AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr);
}

MenuItems MenuItems::appendSubmenu(const std::wstring& caption) {
    // If appending fails, the UniqueMenu destroys the new submenu and an empty MenuItems is
    // returned; on success the parent menu takes ownership.
    UniqueMenu submenu(CreatePopupMenu());
    if (!AppendMenuW(menu_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu.get()), caption.c_str()))
        return MenuItems(nullptr);
    return MenuItems(submenu.release());
}

void MenuItems::setText(UINT item, bool byPosition, const std::wstring& caption) {
    std::wstring text = caption;
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    info.dwTypeData = text.data();
    SetMenuItemInfoW(menu_, item, byPosition, &info);
}

void PopupMenu::show(HWND owner, POINT at) const {
    // Without the foreground the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(owner);
    TrackPopupMenu(menu_.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, owner,
                   nullptr);
    // An empty message to the owner after the menu closes makes it process a message, so the next
    // showing behaves the same.
    PostMessageW(owner, WM_NULL, 0, 0);
}

} // namespace win32
