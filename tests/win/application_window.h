#pragma once

#include <windows.h>

// The hidden application window that owns every form of the program.
struct ApplicationWindow {
    HWND handle = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"app", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    ApplicationWindow() = default;
    ApplicationWindow(const ApplicationWindow&) = delete;
    ApplicationWindow& operator=(const ApplicationWindow&) = delete;
    ~ApplicationWindow() { DestroyWindow(handle); }
};
