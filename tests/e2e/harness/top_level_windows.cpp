/*
 * Finds top-level windows by process, visibility, class and title, and waits for a child process
 * to show one. topLevelWindows takes a snapshot of every top-level window through EnumWindows,
 * then filters it with matches, which reads titles and class names as UTF-16 and compares them in
 * UTF-8. waitForWindow polls that search under waitUntil. On failure its error, built from
 * describeQuery and describeWindowsOf, tells a process that ended apart from one that only took
 * too long.
 */
#include "top_level_windows.h"

#include "bounded_wait.h"

#include "platform/win32/wide_text.h"

#include <stdexcept>

namespace e2e {

namespace {

// This is the EnumWindows callback: the LPARAM is the address of the vector, and returning TRUE
// keeps the enumeration going to the last window.
BOOL CALLBACK collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// A processId of 0, a false visibleOnly, an empty class or an empty title each leave that
// criterion out, so a default query matches every window.
bool matches(HWND window, const WindowQuery& query) {
    if (query.processId) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner != query.processId) return false;
    }
    if (query.visibleOnly && !IsWindowVisible(window)) return false;
    if (!query.className.empty() && windowClass(window) != query.className) return false;
    return query.title.empty() || windowTitle(window) == query.title;
}

std::string describeQuery(const WindowQuery& query) {
    std::string text = query.visibleOnly ? "a visible top-level window" : "a top-level window";
    if (!query.className.empty()) text += " of class \"" + query.className + "\"";
    if (!query.title.empty()) text += " titled \"" + query.title + "\"";
    return text;
}

} // namespace

std::vector<HWND> topLevelWindows(const WindowQuery& query) {
    std::vector<HWND> all;
    // All handles are collected first and filtered afterwards, so the title and class reads in
    // matches run outside the callback.
    EnumWindows(collect, reinterpret_cast<LPARAM>(&all));
    std::vector<HWND> found;
    for (HWND window : all)
        if (matches(window, query)) found.push_back(window);
    return found;
}

std::string windowTitle(HWND window) {
    // The extra unit is room for the terminator GetWindowTextW writes. The string is then cut to
    // the count it returns, which is shorter if the title shrank between the two calls.
    std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(std::size_t(GetWindowTextW(window, text.data(), int(text.size()))));
    return win32::toUtf8(text);
}

std::string windowClass(HWND window) {
    wchar_t name[256];
    // Class names are at most 256 characters, so the fixed buffer holds any. GetClassNameW returns
    // the number copied, and 0 on failure, which gives an empty name.
    return win32::toUtf8({name, std::size_t(GetClassNameW(window, name, 256))});
}

HWND waitForWindow(const ChildProcess& process, WindowQuery query, std::chrono::milliseconds limit) {
    // The child's id replaces whatever the caller set, so only that process's windows count.
    query.processId = process.id();
    HWND found = nullptr;
    bool ended = false;
    waitUntil(limit, [&] {
        // Looked at before the search, so windows shown just before the end still count.
        ended = !process.running();
        const auto windows = topLevelWindows(query);
        if (!windows.empty()) found = windows.front();
        return found || ended;
    });
    if (found) return found;
    if (ended) {
        // A zero wait only reads the exit code of a process already seen ended; when none comes
        // back, the message reports 0.
        const auto code = process.waitForExit(0ms);
        throw std::runtime_error("process " + std::to_string(process.id()) + " ended with exit code " +
                                 std::to_string(code.value_or(0)) + " without showing " +
                                 describeQuery(query));
    }
    throw std::runtime_error("process " + std::to_string(process.id()) + " showed no " +
                             describeQuery(query) + " within " + std::to_string(limit.count()) +
                             " ms; its windows:" + describeWindowsOf(process.id()));
}

std::string describeWindowsOf(DWORD processId) {
    std::string text;
    WindowQuery ofProcess;
    ofProcess.processId = processId;
    for (HWND window : topLevelWindows(ofProcess)) {
        text += "\n  class \"" + windowClass(window) + "\" title \"" + windowTitle(window) + "\"" +
                (IsWindowVisible(window) ? " visible" : " hidden");
        // A message box says what went wrong.
        if (const HWND message = GetDlgItem(window, 0xFFFF)) text += ": \"" + windowTitle(message) + "\"";
    }
    // The text " none" keeps the error readable when the process has no top-level window at all.
    return text.empty() ? " none" : text;
}

} // namespace e2e
