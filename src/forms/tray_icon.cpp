/*
 * Adds, changes and removes the program's notification-area icon with Shell_NotifyIconW, and
 * tracks in shown_ whether an add has succeeded since the last remove. restore re-adds the icon
 * only when shown_ is set.
 */
#include "forms/tray_icon.h"

#include "platform/win32/wide_text.h"
#include "texts/ui_text.h"

#include <shellapi.h>

#include <cwchar>
#include <iterator>

void TrayIcon::apply(int kind, HICON icon) {
    DWORD command;
    switch (kind) {
    case add:
        command = NIM_ADD;
        break;
    case remove:
        command = NIM_DELETE;
        break;
    case modify:
        command = NIM_MODIFY;
        break;
    default:
        return;
    }
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = window_;
    data.uID = id;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data.uCallbackMessage = callbackMessage;
    data.hIcon = icon;
    // At most size-1 characters are copied; the zeroed struct keeps the last one as the
    // terminator, so a long tip is cut short.
    std::wcsncpy(data.szTip, win32::toWide(uiText(Text::trayTip)).c_str(), std::size(data.szTip) - 1);
    // The result is not reported; it only tells whether an icon is there now.
    const bool done = Shell_NotifyIconW(command, &data) != FALSE;
    // A failed add after a successful one keeps shown_ set.
    if (kind == add) shown_ = shown_ || done;
    if (kind == remove) shown_ = false;
}

void TrayIcon::restore(HICON icon) {
    if (!shown_) return;
    shown_ = false;
    apply(add, icon);
}
