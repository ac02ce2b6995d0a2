// Prints how long "Сохранить" in the settings dialog takes with another skin, up to the rebuilt
// keyboard painted in its window, against decoding the same picture alone; then where the time
// of loading a skin goes, step by step.
#include "app_fakes.h"
#include "fake_shell.h"
#include "picture_files.h"
#include "temp_folder.h"

#include "app/settings_dialog.h"
#include "keyboard/dominant_color.h"
#include "keyboard/picture_file.h"
#include "keyboard/skin_fit.h"
#include "platform/win32/picture_box.h"
#include "platform/win32/win32_shell.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Returns the median of runs timings. before runs outside the timing on each run to reset the
// state. Fifteen runs give index 7 of the sorted list, and five runs give index 2.
double medianMilliseconds(int runs, const std::function<void()>& before,
                          const std::function<void()>& measured) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        before();
        const auto start = Clock::now();
        measured();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A photo-like picture: smooth colour with noise, as a camera writes it.
Bitmap photo(int width, int height) {
    Bitmap picture(width, height);
    // The fixed seed gives the same picture, and so the same JPEG, on every run.
    std::mt19937 random(7);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int noise = int(random() % 32);
            // The lowest byte is a horizontal ramp with up to 31 of noise, wrapping at 256; the
            // second byte is a vertical ramp, and the third a diagonal one.
            picture.setPixel(x, y,
                             Color((x * 255 / width + noise) % 256) | Color((y * 255 / height) << 8) |
                                 Color(((x + y) % 256) << 16));
        }
    return picture;
}

// The main window's picture, shown, so a change is measured up to its painting.
struct ShownPicture {
    // A visible 681x201 popup, matching the size the application is initialised with, so painting
    // really happens.
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 681, 201, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    win32::PictureBox picture{{681, 201}};
    ShownPicture() { picture.create(window, {0, 0}); }
    ~ShownPicture() { DestroyWindow(window); }
};

} // namespace

int main() {
    TempFolder folder;
    fs::create_directories(folder.path() / "Skin");
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    // The shipped skins are found relative to the test executable, through a path set at build
    // time.
    const fs::path shipped = fs::path(self).parent_path() / MARLOWIN_PROGRAM_DIR_FROM_TESTS / "Skin";
    std::vector<std::string> skins;
    for (const char* name : {"WoodEN.jpg", "GraphiteEN.jpg", "SnowEN.jpg"}) {
        fs::copy_file(shipped / name, folder.path() / "Skin" / name);
        skins.push_back(folder.file(std::string("Skin\\") + name));
    }
    // A 4000x3000 baseline JPEG at quality 90 adds a picture far larger than the shipped skins.
    const auto large = makeJpeg(photo(4000, 3000), JpegKind::baseline, 90);
    skins.push_back(folder.write("Skin\\Photo4000x3000.jpg", std::string(large.begin(), large.end())));

    Win32Shell shell;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeMainWindow window;
    FakeDesktop desktop;
    desktop.program = folder.file("Marlowin.exe");
    ShownPicture shown;
    KeyboardApplication application;
    application.services = {&window, &desktop, {&shell, &dialogs, &clock, nullptr, nullptr, nullptr}};
    application.initialise(&shown.picture.canvas, 681, 201);
    // Each canvas change invalidates the window, so the UpdateWindow in saveWith paints at once,
    // within the timed span.
    shown.picture.canvas.onChanged = [&] { InvalidateRect(shown.picture.handle(), nullptr, FALSE); };

    const auto saveWith = [&](const std::string& skin) {
        SettingsDialogChoice choice;
        // The choice repeats the current fill and changes only the skin, so each save changes
        // nothing else.
        const SettingsDialogFill fill = prepareSettingsDialog(application);
        choice = {
            false, fill.autorun, fill.hideWhenInactive, fill.holdTime, fill.textColor, fill.backColor, skin,
            ""};
        saveSettingsDialog(application, choice);
        UpdateWindow(shown.picture.handle());
    };
    std::printf("%-22s %12s %12s %8s\n", "skin", "save, ms", "decode, ms", "ratio");
    for (const std::string& skin : skins) {
        // Before every timed save the other skin is saved untimed, so each measured save is a real
        // change. For the first skin, the other one is the second.
        const std::string other = skin == skins[0] ? skins[1] : skins[0];
        // The large photo gets 5 runs instead of 15 to bound the total time.
        const int runs = skin == skins.back() ? 5 : 15;
        const double save = medianMilliseconds(
            runs, [&] { saveWith(other); }, [&] { saveWith(skin); });
        const double decode = medianMilliseconds(
            runs, [] {}, [&] { decodePictureFile(skin); });
        // The ratio shows how much a save costs beyond decoding the picture alone.
        std::printf("%-22s %12.2f %12.2f %8.2f\n", fs::path(pathOf(skin)).filename().string().c_str(), save,
                    decode, save / decode);
    }

    // The steps of a skin change, each timed alone on the same picture.
    Clavant& keyboard = *application.keyboard;
    std::printf("\n%-22s %10s %10s %10s %10s %10s %10s\n", "skin, ms", "decode", "colour", "keys", "bindings",
                "drawing", "painting");
    for (const std::string& skin : skins) {
        const int runs = skin == skins.back() ? 5 : 15;
        // A picture that fails to decode becomes an empty Bitmap, so the steps below still run.
        const Bitmap picture = decodePictureFile(skin, fitsAsSkin).value_or(Bitmap());
        // The skin is applied once, so loadBindings, redraw and painting act on this skin's
        // keyboard.
        keyboard.changeSkin(skin);
        const auto time = [&](const std::function<void()>& step) {
            return medianMilliseconds(
                runs, [] {}, step);
        };
        const double decode = time([&] { decodePictureFile(skin, fitsAsSkin); });
        const double colour = time([&] { dominantColor(picture); });
        const double keys = time([&] { keyboard.buildLayout(picture); });
        const double bindings = time([&] { keyboard.loadBindings(); });
        const double drawing = time([&] { keyboard.redraw(); });
        const double painting = time([&] {
            InvalidateRect(shown.picture.handle(), nullptr, FALSE);
            UpdateWindow(shown.picture.handle());
        });
        std::printf("%-22s %10.2f %10.2f %10.2f %10.2f %10.2f %10.2f\n",
                    fs::path(pathOf(skin)).filename().string().c_str(), decode, colour, keys, bindings,
                    drawing, painting);
    }
    // The exit code is nonzero when any dialog message was raised, such as a skin that could not
    // be loaded.
    return dialogs.messages.empty() ? 0 : 1;
}
