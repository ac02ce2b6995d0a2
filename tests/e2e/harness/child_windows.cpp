/*
 * Finds controls inside another process's dialogs and reads or sets them through window messages.
 * Child windows are enumerated, filtered by class, then picked by their rectangle in their
 * parent's client coordinates; a failed lookup throws and lists the place of every control of that
 * class. Every message goes through SendMessageTimeoutW with SMTO_ABORTIFHUNG and a five-second
 * limit, so a hung target makes the helper throw instead of blocking the test.
 */
#include "child_windows.h"

#include "bounded_wait.h"
#include "top_level_windows.h"

#include "platform/win32/wide_text.h"

#include <stdexcept>

namespace e2e {

namespace {

// EnumChildWindows callback: the LPARAM is the address of the vector being filled, and returning
// TRUE keeps the enumeration going to the last child.
BOOL CALLBACK collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// GetWindowRect gives screen coordinates; passing the RECT as two POINTs maps both corners at once
// into the parent's client area, since RECT is laid out as left, top, right, bottom.
Rect placeInParent(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
}

// Built up in steps: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary string.
std::string describe(Rect r) {
    std::string text(1, '(');
    text += std::to_string(r.left) + "," + std::to_string(r.top) + " ";
    text += std::to_string(r.width()) + "x" + std::to_string(r.height()) + ")";
    return text;
}

// A control that does not answer within this time belongs to a program that hangs.
constexpr UINT answerLimitMs = 5000;

// Tries the descendants of the class in enumeration order and returns the first whose place
// matches; the places of those that did not match are gathered only for the error message.
template <typename Matches>
HWND controlWhere(HWND dialog, const std::string& className, const std::string& wanted, Matches matches) {
    std::string seen;
    for (HWND control : descendantsOfClass(dialog, className)) {
        const Rect at = placeInParent(control);
        if (matches(at)) return control;
        seen += ' ';
        seen += describe(at);
    }
    // For example: no Edit at (10,20 80x24) in "Settings"; its Edit controls: (10,50 80x24) (10,80
    // 80x24).
    std::string message("no ");
    message += className + " at " + wanted + " in \"" + windowTitle(dialog) + "\"; its " + className +
               " controls:" + (seen.empty() ? " none" : seen);
    throw std::runtime_error(message);
}

// Throws when the send fails or times out, so a genuine answer of 0 is told apart from no answer.
DWORD_PTR answerOf(HWND control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutW(control, message, wParam, lParam, SMTO_ABORTIFHUNG, answerLimitMs, &answer))
        throw std::runtime_error("the control does not answer message " + std::to_string(message));
    return answer;
}

} // namespace

std::vector<HWND> descendantsOfClass(HWND parent, const std::string& className) {
    std::vector<HWND> all;
    EnumChildWindows(parent, collect, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> found;
    for (HWND window : all)
        if (windowClass(window) == className) found.push_back(window);
    return found;
}

HWND controlAt(HWND dialog, const std::string& className, Rect place) {
    return controlWhere(dialog, className, describe(place), [&](Rect at) { return at == place; });
}

HWND controlAt(HWND dialog, const std::string& className, Point topLeft) {
    // The wanted text describes a zero-size rectangle at the corner, e.g. (12,30 0x0), because
    // only left and top are compared.
    return controlWhere(dialog, className, describe({topLeft.x, topLeft.y, topLeft.x, topLeft.y}),
                        [&](Rect at) { return at.left == topLeft.x && at.top == topLeft.y; });
}

std::string controlText(HWND control) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, answerLimitMs, &length))
        throw std::runtime_error("the control does not answer WM_GETTEXTLENGTH");
    // One wide character more than the reported length, for the terminator WM_GETTEXT writes; the
    // whole buffer size is passed as its limit.
    std::wstring text(std::size_t(length) + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                             SMTO_ABORTIFHUNG, answerLimitMs, &copied))
        throw std::runtime_error("the control does not answer WM_GETTEXT");
    // Trimmed to the count WM_GETTEXT reports as copied, which leaves the terminator out and also
    // covers text that got shorter between the two messages.
    text.resize(std::size_t(copied));
    return win32::toUtf8(text);
}

void setControlText(HWND control, const std::string& text) {
    const std::wstring wide = win32::toWide(text);
    DWORD_PTR done = 0;
    // A WM_SETTEXT answer of zero means the control refused the text, and is treated like a
    // timeout.
    if (!SendMessageTimeoutW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_ABORTIFHUNG,
                             answerLimitMs, &done) ||
        !done)
        throw std::runtime_error("the control does not take the text \"" + text + "\"");
}

std::vector<std::string> comboBoxItems(HWND comboBox) {
    std::vector<std::string> items;
    const int count = int(answerOf(comboBox, CB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        // Wine carries the text of CB_GETLBTEXT across processes, as it does WM_GETTEXT's.
        std::wstring text(answerOf(comboBox, CB_GETLBTEXTLEN, WPARAM(i)) + 1, L'\0');
        text.resize(answerOf(comboBox, CB_GETLBTEXT, WPARAM(i), reinterpret_cast<LPARAM>(text.data())));
        items.push_back(win32::toUtf8(text));
    }
    return items;
}

int comboBoxSelection(HWND comboBox) {
    // Cast through the signed LRESULT so that CB_ERR comes back as -1 for no selection instead of
    // a large unsigned number.
    return int(LRESULT(answerOf(comboBox, CB_GETCURSEL)));
}

bool isChecked(HWND checkBox) {
    return answerOf(checkBox, BM_GETCHECK) == BST_CHECKED;
}

HWND focusedWindowOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // A failing GetGUIThreadInfo is reported as null, the same as a thread with no focused window.
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

bool waitUntilHidden(HWND window, std::chrono::milliseconds limit) {
    // IsWindowVisible is false for a destroyed window as well, so a window that is gone also ends
    // the wait.
    return waitUntil(limit, [&] { return !IsWindowVisible(window); });
}

} // namespace e2e
