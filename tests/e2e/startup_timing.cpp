// Not a test: prints how long Marlowin.exe takes from the process start until its keyboard is
// painted, against a minimal window program measured the same way in the same run, and the
// launcher's memory once it has started. Every key is bound, all keys' icons from one file.
//   bash scripts/wine-env.sh build/windows/wine run build/windows/tests/win/bin/startup_timing.exe [runs]
// (7 runs by default; build the target startup_timing first).
// "Painted" is the first moment the window is visible and its 681 x 201 picture shows what it
// settles on (99.5 % of the pixels), learnt from one warm-up run of each program.
#include "bounded_wait.h"
#include "child_process.h"
#include "marlowin_program.h"
#include "process_memory.h"
#include "scratch_program_folder.h"
#include "settled_picture.h"
#include "top_level_windows.h"
#include "window_capture.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace e2e;

namespace {

using Clock = std::chrono::steady_clock;

// One program to time: where it runs from, how its main window is found, and the reference picture
// that learnSettledPicture fills before any timed run.
struct Subject {
    std::string name;
    std::filesystem::path program;
    std::filesystem::path workDir;
    WindowQuery window;
    std::vector<Color> settled;
};

// Times are milliseconds from the process start as the child process records it; visibleMs is when
// a matching window first turns up, paintedMs when it shows the settled picture.
struct Run {
    double visibleMs = 0;
    double paintedMs = 0;
    ProcessMemory memory;
};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Turns a non-zero exit code into an exception, so main stops and reports it.
void close(const ChildProcess& process, HWND window) {
    if (closeAndWaitForExit(process, window) != 0)
        throw std::runtime_error("a program ended with a non-zero code");
}

// One run that waits for the picture to stop changing and keeps it.
void learnSettledPicture(Subject& subject) {
    const ChildProcess process(subject.program, {}, subject.workDir);
    const HWND window = waitForWindow(process, subject.window);
    // Throws if the picture never holds still for a second within 20 s, which ends main before any
    // timed run.
    subject.settled = settledPictureOf(window);
    close(process, window);
}

Run timeOneStart(const Subject& subject) {
    const ChildProcess process(subject.program, {}, subject.workDir);
    WindowQuery query = subject.window;
    // Restricting the query to this process keeps a window from another process from being timed.
    query.processId = process.id();
    Run run;
    HWND window = nullptr;
    const bool painted = waitUntil(
        20s,
        [&] {
            // The window is looked up only until it is found; after that each 1 ms poll only
            // compares pictures, so visibleMs records the first sighting.
            if (!window) {
                const auto found = topLevelWindows(query);
                if (found.empty()) return false;
                window = found.front();
                run.visibleMs = msSince(process.startedAt());
            }
            return showsSettledPicture(window, subject.settled);
        },
        1ms);
    if (!painted) throw std::runtime_error(subject.name + ": not painted within 20 s");
    run.paintedMs = msSince(process.startedAt());
    // Waits half a second after painting before reading memory, so the memory figures describe a
    // process that has already shown its settled picture.
    std::this_thread::sleep_for(500ms);
    run.memory = processMemory(process.id());
    close(process, window);
    return run;
}

std::string everyKeyBound(const ScratchProgramFolder& folder) {
    const std::string target = utf8Of(folder.program());
    const std::string icon = utf8Of(folder.path() / "icons" / "computadora.ico");
    std::string text = "[Position]\r\nx=0\r\ny=0\r\n";
    // Writes sections Key0 through Key103, each starting the scratch folder's program with the
    // same icon file, so every one of the 104 keys is bound.
    for (int key = 0; key < 104; ++key)
        text += "[Key" + std::to_string(key) + "]\r\nFileExeName=" + target +
                "\r\nFileExeDefDir=" + utf8Of(folder.path()) + "\\\r\nFileImageKey=" + icon +
                "\r\nArgument=\r\nTitle=Key " + std::to_string(key) + "\r\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    // A missing argument gives 7 runs; zero, negative or non-numeric text gives 1 through the max.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    try {
        // Parks the cursor at the bottom-right pixel of the screen before any window is captured.
        SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
        const ScratchProgramFolder folder;
        folder.writeSettings(everyKeyBound(folder));

        Subject minimal{"minimal window", besideThisProgram(L"minimal_window.exe"), folder.path(), {}, {}};
        minimal.window.title = "Minimal";
        minimal.window.visibleOnly = true;
        Subject launcher{"Marlowin.exe", folder.program(), folder.path(), {}, {}};
        launcher.window.title = marlowin::mainTitle;
        launcher.window.className = marlowin::mainClass;
        launcher.window.visibleOnly = true;

        // Each program's reference picture comes from its own warm-up run, which is not timed.
        learnSettledPicture(minimal);
        learnSettledPicture(launcher);

        std::vector<double> ratios, minimalMs, launcherMs;
        std::vector<Run> launcherRuns, minimalRuns;
        std::printf("run  minimal: visible  painted   Marlowin: visible  painted   ratio\n");
        for (int i = 0; i < runs; ++i) {
            // The two programs alternate within each run so both see similar machine load; the
            // ratio divides Marlowin's painted time by the minimal window's, e.g. 300 ms over 120
            // ms prints 2.50.
            const Run floor = timeOneStart(minimal);
            const Run measured = timeOneStart(launcher);
            ratios.push_back(measured.paintedMs / floor.paintedMs);
            minimalMs.push_back(floor.paintedMs);
            launcherMs.push_back(measured.paintedMs);
            minimalRuns.push_back(floor);
            launcherRuns.push_back(measured);
            std::printf("%3d  %14.0f ms %5.0f ms %15.0f ms %5.0f ms  %6.2f\n", i + 1, floor.visibleMs,
                        floor.paintedMs, measured.visibleMs, measured.paintedMs, ratios.back());
        }
        std::printf("median painted: minimal %.0f ms, Marlowin %.0f ms; median ratio %.2f\n",
                    median(minimalMs), median(launcherMs), median(ratios));

        // Takes a pointer to a ProcessMemory byte count and gives the median across runs in MiB,
        // dividing by 1024 * 1024; 3,145,728 bytes becomes 3.0.
        const auto medianOf = [](const std::vector<Run>& all, std::size_t ProcessMemory::*field) {
            std::vector<double> values;
            for (const Run& run : all)
                values.push_back(double(run.memory.*field) / (1024 * 1024));
            return median(values);
        };
        std::printf("memory after start-up, MiB (median)      minimal  Marlowin\n");
        std::printf("  PrivateUsage (GetProcessMemoryInfo)   %7.1f  %8.1f\n",
                    medianOf(minimalRuns, &ProcessMemory::privateUsage),
                    medianOf(launcherRuns, &ProcessMemory::privateUsage));
        std::printf("  committed private (VirtualQueryEx)    %7.1f  %8.1f\n",
                    medianOf(minimalRuns, &ProcessMemory::committedPrivate),
                    medianOf(launcherRuns, &ProcessMemory::committedPrivate));
        std::printf("  working set                           %7.1f  %8.1f\n",
                    medianOf(minimalRuns, &ProcessMemory::workingSet),
                    medianOf(launcherRuns, &ProcessMemory::workingSet));
        return 0;
    } catch (const std::exception& error) {
        // Any failure, including a program not painting within 20 s, is printed and turns into
        // exit code 1.
        std::fprintf(stderr, "startup_timing: %s\n", error.what());
        return 1;
    }
}
