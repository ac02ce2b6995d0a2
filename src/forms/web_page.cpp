#include "forms/web_page.h"

#include "platform/win32/com_scope.h"
#include "platform/win32/wide_text.h"

#include <shellapi.h>

void openWebPage(HWND owner, const std::string& address) {
    // The shell may hand an address to COM objects of its scheme.
    const win32::ComScope com;
    ShellExecuteW(owner, L"open", win32::toWide(address).c_str(), nullptr, L"C:\\", SW_SHOW);
}
