// Not a test: prints how long the launcher takes from the Windows key's call-up message to its
// keyboard shown, painted and in the foreground, against showing a hidden minimal window of the
// same size from outside, measured the same way in the same run.
//   bash scripts/wine-env.sh build/windows/wine run build/windows/tests/win/bin/callup_timing.exe [runs]
// (15 runs by default; build the target callup_timing first).
#include "bounded_wait.h"
#include "child_process.h"
#include "marlowin_program.h"
#include "scratch_program_folder.h"
#include "settled_picture.h"
#include "top_level_windows.h"
#include "virtual_desktop.h"

#include "hook/set_hook.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace e2e;

namespace {

using Clock = std::chrono::steady_clock;

// A window that is hidden and shown again and again.
struct Subject {
    HWND window = nullptr;
    std::vector<Color> settled;
    std::function<void()> hide, show;
};

// From the call to the window visible, in the foreground and showing its settled picture.
double timeOneShow(const Subject& subject) {
    subject.hide();
    if (!waitUntil(5s, [&] { return !IsWindowVisible(subject.window); }))
        throw std::runtime_error("a window does not hide");
    // Let the hiding settle, as a user's call comes long after it.
    std::this_thread::sleep_for(300ms);
    const auto start = Clock::now();
    subject.show();
    const bool shown = waitUntil(
        10s,
        [&] {
            return IsWindowVisible(subject.window) && GetForegroundWindow() == subject.window &&
                   showsSettledPicture(subject.window, subject.settled);
        },
        1ms);
    if (!shown) throw std::runtime_error("a window is not shown, active and painted within 10 s");
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

HWND shownWindow(const ChildProcess& process, WindowQuery query) {
    query.visibleOnly = true;
    const HWND window = waitForWindow(process, query);
    if (!waitUntil(5s, [&] { return GetForegroundWindow() == window; }))
        throw std::runtime_error("a window does not come to the foreground");
    return window;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    try {
        // Focus and activation are real only on a virtual desktop under Wine.
        const VirtualDesktop desktop("e2e-timing", desktopTestScreen);
        SetCursorPos(desktopTestScreen.width - 1, desktopTestScreen.height - 1);
        const ScratchProgramFolder folder;
        folder.writeSettings(
            "[Position]\r\nx=0\r\ny=0\r\n[Setting]\r\nhiddenWhereNotAct=0\r\ninAutoRun=0\r\n");

        WindowQuery launcherQuery;
        launcherQuery.title = marlowin::mainTitle;
        launcherQuery.className = marlowin::mainClass;
        const ChildProcess launcher(folder.program(), {}, folder.path());
        Subject marlowin;
        marlowin.window = shownWindow(launcher, launcherQuery);
        marlowin.settled = settledPictureOf(marlowin.window);
        // Minimised, the launcher hides in the tray; the hook calls it up with the tray icon's
        // restore click.
        marlowin.hide = [&] { PostMessageW(marlowin.window, WM_SYSCOMMAND, SC_MINIMIZE, 0); };
        marlowin.show = [&] { PostMessageW(marlowin.window, hook::kTrayCallbackMessage, 1, WM_LBUTTONUP); };

        WindowQuery minimalQuery;
        minimalQuery.className = "MinimalWindow";
        const ChildProcess minimalProcess(besideThisProgram(L"minimal_window.exe"), {}, folder.path());
        Subject minimal;
        minimal.window = shownWindow(minimalProcess, minimalQuery);
        minimal.settled = settledPictureOf(minimal.window);
        minimal.hide = [&] { ShowWindow(minimal.window, SW_HIDE); };
        minimal.show = [&] {
            ShowWindow(minimal.window, SW_SHOW);
            SetForegroundWindow(minimal.window);
        };

        std::vector<double> launcherMs, minimalMs, ratios;
        std::printf("run  minimal window  Marlowin   ratio\n");
        for (int i = 0; i < runs; ++i) {
            minimalMs.push_back(timeOneShow(minimal));
            launcherMs.push_back(timeOneShow(marlowin));
            ratios.push_back(launcherMs.back() / minimalMs.back());
            std::printf("%3d  %11.1f ms %8.1f ms %7.2f\n", i + 1, minimalMs.back(), launcherMs.back(),
                        ratios.back());
        }
        std::printf("median: minimal window %.1f ms, Marlowin %.1f ms; median ratio %.2f\n",
                    median(minimalMs), median(launcherMs), median(ratios));
        PostMessageW(minimal.window, WM_CLOSE, 0, 0);
        waitForExitOrThrow(minimalProcess);
        if (closeAndWaitForExit(launcher, marlowin.window) != 0)
            throw std::runtime_error("the launcher failed");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "callup_timing: %s\n", error.what());
        return 1;
    }
}
