/*
 * Keeps one tooltip window, which add creates when none exists yet, and registers each tool window
 * with it by the pair of owner and tool handles. setText and textOf find a tool by that same pair;
 * before any add, they do nothing or return empty.
 */
#include "platform/win32/tool_tips.h"

#include "platform/win32/wide_text.h"

#include <commctrl.h>
#include <uxtheme.h>

namespace win32 {

namespace {

constexpr COLORREF white = 0xFFFFFF;

TTTOOLINFOW toolInfo(HWND owner, HWND tool) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    // TTF_IDISHWND makes uId the tool's window handle, and TTF_SUBCLASS lets the tooltip watch
    // that window's mouse messages itself.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    return info;
}

} // namespace

bool ToolTips::add(HWND owner, HWND tool, const std::string& text) {
    if (!window_) {
        window_ = CreateWindowExW(
            WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (!window_) return false;
        // A themed hint window ignores its colours; the plain one shows them.
        SetWindowTheme(window_, L"", L"");
        SendMessageW(window_, TTM_SETTIPBKCOLOR, white, 0);
        SendMessageW(window_, TTM_SETTIPTEXTCOLOR, GetSysColor(COLOR_INFOTEXT), 0);
        // With a maximum width set, long texts wrap at 400 pixels instead of staying on one line.
        SendMessageW(window_, TTM_SETMAXTIPWIDTH, 0, 400);
    }
    std::wstring wide = toWide(text);
    TTTOOLINFOW info = toolInfo(owner, tool);
    info.lpszText = wide.data();
    return SendMessageW(window_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)) != FALSE;
}

void ToolTips::setText(HWND owner, HWND tool, const std::string& text) {
    if (!window_) return;
    std::wstring wide = toWide(text);
    TTTOOLINFOW info = toolInfo(owner, tool);
    info.lpszText = wide.data();
    SendMessageW(window_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

std::wstring ToolTips::textOf(HWND owner, HWND tool) const {
    if (!window_) return {};
    // The 1024-character buffer caps the text read, and the string is then cut at its first null.
    std::wstring text(1024, L'\0');
    TTTOOLINFOW info = toolInfo(owner, tool);
    info.lpszText = text.data();
    SendMessageW(window_, TTM_GETTEXTW, WPARAM(text.size()), reinterpret_cast<LPARAM>(&info));
    text.resize(wcslen(text.c_str()));
    return text;
}

} // namespace win32
