#include "platform/win32/message_dialogs.h"

#include "platform/win32/wide_text.h"

#include <string>

namespace win32 {

std::wstring programTitle() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    if (const auto dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0) name.resize(dot);
    return name;
}

} // namespace win32

void Win32Dialogs::showMessage(const std::string& text) {
    // Over the dialog the user is working in, when one is open; the main window is disabled then.
    const HWND active = GetActiveWindow();
    const HWND owner = active && IsWindowEnabled(active) ? active : owner_;
    MessageBoxW(owner, win32::toWide(text).c_str(), win32::programTitle().c_str(),
                MB_OK | (owner ? 0u : UINT(MB_TASKMODAL)));
}
