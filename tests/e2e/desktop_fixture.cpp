#include "desktop_fixture.h"

#include "bounded_wait.h"
#include "marlowin_program.h"
#include "notification_icons.h"
#include "synthetic_input.h"
#include "top_level_windows.h"
#include "virtual_desktop.h"

#include <stdexcept>
#include <thread>

using namespace e2e;

namespace {

std::filesystem::path testProgramFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no path of the test program");
    return std::filesystem::path(path).parent_path();
}

constexpr const char* recorderInFolder = "helpers\\launch_recorder.exe";
constexpr const char* recordsInFolder = "launches.txt";
// Enough for a start through the shell to write its line, on a loaded machine.
constexpr auto launchSettleTime = 1500ms;

} // namespace

Point centreOf(Rect rect) {
    return {rect.left + rect.width() / 2, rect.top + rect.height() / 2};
}

Point onScreen(HWND window, Point client) {
    POINT p{client.x, client.y};
    ClientToScreen(window, &p);
    return {p.x, p.y};
}

HWND applicationWindowOf(HWND mainWindow) {
    return GetWindow(mainWindow, GW_OWNER);
}

bool waitUntilInTray(HWND mainWindow) {
    return waitUntil(
        5s, [&] { return !IsWindowVisible(mainWindow) && notificationIconShown(mainWindow, tray::iconId); });
}

bool waitUntilShownWithoutIcon(HWND mainWindow) {
    return waitUntil(
        5s, [&] { return IsWindowVisible(mainWindow) && !notificationIconShown(mainWindow, tray::iconId); });
}

void DesktopTest::SetUp() {
    // One desktop for the whole process, which stays on it: ended and made again, the desktop
    // would take along the X windows that Wine keeps for this thread, and the next use of them
    // would end the process.
    static const VirtualDesktop desktop("e2e", desktopTestScreen);
    // The checks of the base now apply to this desktop.
    MarlowinTest::SetUp();
    if (HasFatalFailure()) return;
    // Not in the corner where the base leaves it: the desktop's task bar shows the notification
    // icons there, and the icon under the pointer would send the launcher clicks of its own.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) / 2);
    std::filesystem::create_directories(workFolder());
    folder.copy(testProgramFolder() / "launch_recorder.exe", recorderInFolder);
}

void DesktopTest::TearDown() {
    MarlowinTest::TearDown();
    others_.clear();
}

DesktopTest::Settings& DesktopTest::Settings::hideWhenInactive(bool on) {
    hideWhenInactive_ = on;
    return *this;
}

DesktopTest::Settings& DesktopTest::Settings::autorun(bool on) {
    autorun_ = on;
    return *this;
}

DesktopTest::Settings& DesktopTest::Settings::language(std::string value) {
    language_ = std::move(value);
    return *this;
}

DesktopTest::Settings& DesktopTest::Settings::holdTime(int milliseconds) {
    holdTime_ = milliseconds;
    return *this;
}

DesktopTest::Settings& DesktopTest::Settings::skin(std::string picture) {
    skin_ = std::move(picture);
    return *this;
}

DesktopTest::Settings& DesktopTest::Settings::bind(keys::Key key, std::string tag, std::string title,
                                                   std::string iconFile) {
    bindings_.push_back({key, std::move(tag), std::move(title), std::move(iconFile)});
    return *this;
}

void DesktopTest::writeSettings(const Settings& settings) {
    std::string text = "[Position]\r\nx=0\r\ny=0\r\n";
    if (!settings.skin_.empty()) text += "Mask=" + settings.skin_ + "\r\n";
    text += "[Setting]\r\nTimeExe=" + std::to_string(settings.holdTime_) + "\r\n";
    text += std::string("inAutoRun=") + (settings.autorun_ ? "1" : "0") + "\r\n";
    text += std::string("hiddenWhereNotAct=") + (settings.hideWhenInactive_ ? "1" : "0") + "\r\n";
    if (!settings.language_.empty()) text += "Language=" + settings.language_ + "\r\n";
    const std::string recorder = utf8Of(this->recorder());
    const std::string records = utf8Of(recordsFile());
    for (const Settings::Binding& binding : settings.bindings_) {
        text += "[Key" + std::to_string(binding.key.index) + "]\r\n";
        text += "FileExeName=" + recorder + "\r\n";
        text += "FileExeDefDir=" + utf8Of(workFolder()) + "\\\r\n";
        text +=
            "FileImageKey=" +
            (binding.iconFile.empty() ? std::string() : utf8Of(folder.path() / pathOf(binding.iconFile))) +
            "\r\n";
        text += "Argument=\"" + records + "\" " + binding.tag + "\r\n";
        if (!binding.title.empty()) text += "Title=" + binding.title + "\r\n";
    }
    folder.writeSettings(text);
}

DesktopTest::Launcher DesktopTest::startInForeground() {
    const ChildProcess& launcher = start();
    const HWND window = waitForMainWindow(launcher);
    if (!waitUntil(5s, [&] { return GetForegroundWindow() == window; }))
        throw std::runtime_error("the main window shows but does not come to the foreground");
    return {launcher, window};
}

WindowQuery shownMenus() {
    WindowQuery menus;
    menus.className = "#32768";
    menus.visibleOnly = true;
    return menus;
}

HWND DesktopTest::openKeyMenu(const Launcher& launcher, keys::Key key) {
    // The menu opens only over the key the pointer has lit up: the move comes first. The menu
    // and its command take the key where the system says the pointer is.
    const Point at = onScreen(launcher.window, centreOf(key.place));
    placePointer(at);
    movePointerTo(at);
    rightClickAt(at);
    return waitForWindow(launcher.process, shownMenus(), 5s);
}

void DesktopTest::chooseFromKeyMenu(const Launcher& launcher, keys::Key key, const std::vector<int>& item) {
    openKeyMenu(launcher, key);
    // Home selects the first item, wherever the pointer left the selection; Right opens a submenu
    // on its first item.
    tapKey(VK_HOME);
    for (std::size_t level = 0; level < item.size(); ++level) {
        if (level > 0) tapKey(VK_RIGHT);
        for (int i = 0; i < item[level]; ++i)
            tapKey(VK_DOWN);
    }
    tapKey(VK_RETURN);
}

ChildProcess& DesktopTest::startBesideTests(const std::string& program) {
    return others_.emplace_back(testProgramFolder() / program, std::vector<std::string>{}, folder.path());
}

std::filesystem::path DesktopTest::recorder() const {
    return folder.path() / pathOf(recorderInFolder);
}

std::filesystem::path DesktopTest::recordsFile() const {
    return folder.path() / recordsInFolder;
}

std::vector<LaunchRecord> DesktopTest::launches() const {
    return readLaunchRecords(recordsFile());
}

std::vector<std::string> DesktopTest::tagsOfSettledLaunches(std::size_t expected) const {
    waitUntil(10s, [&] { return launches().size() >= expected; });
    // A second start of one launch would follow the first closely.
    std::this_thread::sleep_for(launchSettleTime);
    std::vector<std::string> tags;
    for (const LaunchRecord& record : launches())
        tags.push_back(record.arguments.empty() ? std::string() : record.arguments.front());
    return tags;
}
