#include "app/keyboard_application.h"
#include "forms/main_form.h"
#include "forms/program_dialogs.h"
#include "platform/startup_timeline.h"
#include "platform/win32/com_scope.h"
#include "platform/win32/message_dialogs.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/tick_clock.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_shell.h"

#include <windows.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// As the run-time library split the command line: CommandLineToArgvW would load the shell
// library at start only for this.
std::vector<std::wstring> commandLineArguments() {
    return std::vector<std::wstring>(__wargv, __wargv + (__wargv ? __argc : 0));
}

double msSinceProcessStart() {
    FILETIME created, exited, kernel, user, now;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) return 0;
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](FILETIME t) {
        return ULARGE_INTEGER{{t.dwLowDateTime, t.dwHighDateTime}}.QuadPart;
    };
    return double(ticks(now) - ticks(created)) / 10000;
}

int runMessageLoop(const std::function<void()>& afterFirstPaint) {
    MSG msg;
    bool painted = false;
    while (true) {
        // Paint messages come only when nothing else waits: the first empty queue after the window
        // shows is the moment everything in it has been painted.
        if (!painted && !PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            painted = true;
            timeline::mark("first paint");
            afterFirstPaint();
        }
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0) break;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    timeline::begin(msSinceProcessStart());
    Win32Desktop desktop;
    timeline::mark("application window");
    SingleInstance instance(desktop.applicationWindow(), commandLineArguments());
    if (!instance.isFirst()) return 0;
    instance.mark();
    timeline::mark("instance checked");

    Win32Shell shell;
    Win32Dialogs dialogs;
    Win32Clock clock;
    KeyboardApplication application;
    desktop.setToolWindowStyle();
    TForm1 form(application, shell, desktop.applicationWindow());
    application.services = {&form, &desktop, {&shell, &dialogs, &clock, &form, &form, &form}};
    shell.setOwner(desktop.applicationWindow());
    dialogs.setOwner(desktop.applicationWindow());
    if (!form.create()) return 0;
    dialogs.setOwner(form.handle());
    ProgramDialogs programDialogs(application, shell, desktop.applicationWindow(), form);
    programDialogs.connect();

    ShowWindow(form.handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form.handle());
    timeline::mark("shown");
    // COM, for the shell's dialogs and links, from when the window has shown for the rest of the
    // program; the start does not wait for it.
    std::optional<win32::ComScope> com;
    runMessageLoop([&] {
        form.finishStart();
        com.emplace();
    });
    timeline::write();
    instance.unmark();
    form.destroy();
    return 0;
}
