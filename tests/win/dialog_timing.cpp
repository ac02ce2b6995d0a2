// Prints how long the key menu's "Настройки клавиши" takes from the command to the key settings
// dialog painted (filled from its key), against showing an empty form of the same size.
#include "application_window.h"
#include "icon_file_writer.h"
#include "temp_folder.h"

#include "forms/key_settings_form.h"
#include "keyboard/clavant.h"
#include "platform/win32/dib_canvas.h"
#include "platform/win32/win32_shell.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Timer = std::chrono::steady_clock;

// Ends a modal show from inside its loop once everything of the form is painted: a posted
// message comes before the loop would paint, so the painting is forced and timed here.
class PaintedStop {
  public:
    PaintedStop() {
        WNDCLASSW type{};
        type.lpfnWndProc = &PaintedStop::procedure;
        type.hInstance = GetModuleHandleW(nullptr);
        type.lpszClassName = L"MarlowinPaintedStop";
        RegisterClassW(&type);
        window_ = CreateWindowExW(0, type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  type.hInstance, nullptr);
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~PaintedStop() { DestroyWindow(window_); }
    PaintedStop(const PaintedStop&) = delete;
    PaintedStop& operator=(const PaintedStop&) = delete;

    // Arms the stop for the next show of form; the time it was painted comes back from painted().
    void arm(win32::Form& form) {
        form_ = &form;
        PostMessageW(window_, WM_APP, 0, 0);
    }
    Timer::time_point painted() const { return painted_; }

  private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message != WM_APP) return DefWindowProcW(window, message, wParam, lParam);
        auto* self = reinterpret_cast<PaintedStop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        RedrawWindow(self->form_->handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        GdiFlush();
        self->painted_ = Timer::now();
        self->form_->close();
        return 0;
    }

    HWND window_ = nullptr;
    win32::Form* form_ = nullptr;
    Timer::time_point painted_;
};

// A form without controls, of the key settings dialog's size.
class EmptyForm : public win32::Form {
  public:
    bool create(HWND owner) { return createForm(owner, {Caption::value("Пусто"), {357, 267}}); }
};

// The main window's part: the dispatcher asks it to show the dialog for a key.
struct DialogHost : KeyboardHost {
    std::function<void(int)> keySettings;
    void setProgressPosition(int) override {}
    void processPendingMessages() override {}
    std::optional<std::string> chooseFile() override { return std::nullopt; }
    std::optional<std::string> chooseFolder() override { return std::nullopt; }
    void showKeySettings(int keyIndex) override { keySettings(keyIndex); }
    void dragWindow() override {}
};

double medianMilliseconds(int runs, const std::function<Timer::duration()>& measured) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(std::chrono::duration<double, std::milli>(measured()).count());
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main() {
    const ApplicationWindow application;
    TempFolder folder;
    Win32Shell shell;
    DibCanvas canvas{{681, 201}};
    KeyboardApplication keyboardApplication;
    keyboardApplication.programDir = utf8Path(folder.path()) + "\\";
    keyboardApplication.keyboard = std::make_unique<Clavant>();
    Clavant& keyboard = *keyboardApplication.keyboard;
    keyboard.services.shell = &shell;
    keyboard.programDir = keyboardApplication.programDir;
    keyboard.init(false, &canvas, 681, 201, "");
    // F1, bound to a program with an icon of every size the preview may draw from.
    constexpr int F1 = 1;
    const std::string icon = folder.write(
        "key.ico", iconFileBytes({{16, 0x00C000}, {32, 0x00C000}, {48, 0x00C000}, {64, 0x00C000}}));
    HotKey& key = *keyboard.keys[F1];
    key.bind(icon, icon);
    key.arguments = "-a -b";
    const Point onKey{key.x + key.width / 2, key.y + key.height / 2};

    TForm4 Form4(keyboardApplication, shell);
    EmptyForm empty;
    if (!Form4.create(application.handle) || !empty.create(application.handle)) return 1;
    PaintedStop stop;
    DialogHost host;
    host.keySettings = [&](int index) {
        Form4.fillFromKey(index);
        stop.arm(Form4);
        Form4.showModal();
    };
    keyboard.services.host = &host;

    const auto command = [&] {
        const auto start = Timer::now();
        keyboard.dispatchEvent(0, onKey.x, onKey.y, static_cast<int>(EventKind::KeySettings));
        return stop.painted() - start;
    };
    const auto emptyShow = [&] {
        const auto start = Timer::now();
        stop.arm(empty);
        empty.showModal();
        return stop.painted() - start;
    };
    // The first shows create what the system caches (fonts, themes): not what a user waits for
    // from the second time on, and reported apart.
    const double first = std::chrono::duration<double, std::milli>(command()).count();
    emptyShow();
    const int runs = 21;
    const double dialog = medianMilliseconds(runs, command), reference = medianMilliseconds(runs, emptyShow);
    std::printf("%-34s %10s\n", "", "ms");
    std::printf("%-34s %10.2f\n", "key settings dialog, first show", first);
    std::printf("%-34s %10.2f\n", "key settings dialog (median)", dialog);
    std::printf("%-34s %10.2f\n", "empty form of its size (median)", reference);
    std::printf("%-34s %10.2f\n", "ratio", dialog / reference);
    return 0;
}
