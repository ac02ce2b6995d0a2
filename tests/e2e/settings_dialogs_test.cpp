// The dialogs of the tool bar: the settings dialog with its skin preview, and the about box,
// opened and driven with the real pointer and keyboard, with what they change checked on
// screen, in setting.ini, in the registry and in the starts of keys and links.
#include "desktop_fixture.h"

#include "bounded_wait.h"
#include "child_windows.h"
#include "clicks.h"
#include "drawn_text.h"
#include "ini_text.h"
#include "message_boxes.h"
#include "scheme_handler.h"
#include "synthetic_input.h"
#include "top_level_windows.h"
#include "window_capture.h"

#include "platform/image_decoder.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <thread>

using namespace e2e;

namespace {

constexpr const char* settingsTitle = "Настройки";
constexpr const char* aboutTitle = "Информация";
constexpr const char* previewTitle = "Больше скинов на http://marlowin.example.org/";

// The tool bar's buttons, at their places in the bar.
constexpr Rect settingsButton{57, 2, 89, 34};
constexpr Rect aboutButton{441, 2, 473, 34};

struct Control {
    const char* className;
    Rect place;
};
// The settings dialog's controls, at their places in its client area; a number box and a label
// that size themselves are found by their top-left corner.
constexpr Control CheckBox1{"Button", {8, 56, 217, 73}};
constexpr Control CheckBox2{"Button", {8, 80, 209, 97}};
constexpr Control ComboBox1{"ComboBox", {112, 136, 249, 160}};
constexpr Control Edit1{"Edit", {112, 172, 247, 196}};
constexpr Control Image2{"Static", {88, 208, 281, 273}};
constexpr Point SpinEdit1{192, 376};
constexpr Point Label5{151, 414};
constexpr Control BitBtn4{"Button", {104, 512, 185, 537}};
constexpr Control BitBtn3{"Button", {200, 512, 281, 537}};

// The shipped skins, by their catalogue titles.
constexpr const char* wood = "Дерево";
constexpr const char* graphite = "Графит";
constexpr const char* snow = "Снег";

constexpr Color blue = 0xFF0000, purple = 0x800080, red = 0x0000FF;

HWND find(HWND dialog, const Control& control) {
    return controlAt(dialog, control.className, control.place);
}

// The pointer moved to a point and resting there: Wine tells a window that tracks the pointer's
// leaving where the X pointer is, which the move alone does not settle.
void pointTo(Point screen) {
    placePointer(screen);
    movePointerTo(screen);
}

// A key held as a keyboard holds it, repeating.
void holdKey(WORD key, std::chrono::milliseconds held) {
    const auto release = std::chrono::steady_clock::now() + held;
    keyDown(key);
    while (std::chrono::steady_clock::now() < release) {
        std::this_thread::sleep_for(30ms);
        keyDown(key);
    }
    keyUp(key);
}

// The capture shows the picture's top-left part, as large as the capture, pixel for pixel.
bool showsTopLeftOf(const Capture& shown, const Bitmap& picture) {
    if (shown.width == 0 || shown.width > picture.width() || shown.height > picture.height()) return false;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.at(x, y) != picture.pixel(x, y)) return false;
    return true;
}

// The colour that most pixels of the area have.
Color backgroundOf(const Capture& shown, Rect area) {
    std::map<Color, int> counts;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, shown.height); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, shown.width); ++x)
            ++counts[shown.at(x, y)];
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    return most == counts.end() ? Color(0) : most->first;
}

Size clientSize(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

// The middle of the window's close box on the screen, where the window itself says it is.
Point closeBoxOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int y = (frame.top + client.y) / 2;
    std::vector<int> inside;
    for (int x = frame.right - 1; x > frame.right - 80; --x) {
        DWORD_PTR hit = 0;
        SendMessageTimeoutW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_ABORTIFHUNG, 5000, &hit);
        if (hit == HTCLOSE) inside.push_back(x);
    }
    if (inside.empty())
        throw std::runtime_error("no close box in the title bar of \"" + windowTitle(window) + "\"");
    return {(inside.front() + inside.back()) / 2, y};
}

} // namespace

class SettingsDialogs : public DesktopTest {
  protected:
    // Opens a dialog with a button of the main window's tool bar, clicked with the pointer, and
    // waits until it shows in the foreground.
    HWND openFromToolBar(const Launcher& launcher, Rect button, const char* title) {
        const HWND control = controlAt(launcher.window, "MarlowinSpeedButton", button);
        clickUntil(control, [&] { return shown(launcher, title) != nullptr; });
        return waitForDialog(launcher, title);
    }

    HWND shown(const Launcher& launcher, const char* title) const {
        WindowQuery query;
        query.processId = launcher.process.id();
        query.title = title;
        query.className = "MarlowinForm";
        query.visibleOnly = true;
        const std::vector<HWND> windows = topLevelWindows(query);
        return windows.empty() ? nullptr : windows.front();
    }

    HWND waitForDialog(const Launcher& launcher, const char* title) {
        WindowQuery query;
        query.title = title;
        query.className = "MarlowinForm";
        query.visibleOnly = true;
        const HWND dialog = waitForWindow(launcher.process, query, 20s);
        if (!waitUntil(5s, [&] { return GetForegroundWindow() == dialog; }))
            ADD_FAILURE() << "\"" << title << "\" shows but is not in the foreground";
        return dialog;
    }

    // Closes a dialog with the button that hides it, and waits for the main window to take the
    // keys again.
    void closeWith(const Launcher& launcher, HWND dialog, HWND button) {
        ASSERT_TRUE(clickUntil(button, [&] { return !IsWindowVisible(dialog); }))
            << "the dialog stays open; the launcher's windows:" << describeWindowsOf(launcher.process.id());
        ASSERT_TRUE(waitUntil(5s, [&] { return GetForegroundWindow() == launcher.window; }))
            << "the main window does not come back to the foreground";
    }

    // Picks a skin from the drop-down list as a user does: opens the list with a click and
    // moves to the entry with the arrow keys.
    void chooseSkin(HWND settings, const std::string& title) {
        const HWND list = find(settings, ComboBox1);
        const std::vector<std::string> items = comboBoxItems(list);
        const auto entry = std::find(items.begin(), items.end(), title);
        ASSERT_NE(entry, items.end()) << title << " is not in the list";
        const auto dropped = [&] { return SendMessageW(list, CB_GETDROPPEDSTATE, 0, 0) != 0; };
        ASSERT_TRUE(clickUntil(list, dropped)) << "the list does not drop down";
        tapKey(VK_HOME);
        for (auto i = items.begin(); i != entry; ++i)
            tapKey(VK_DOWN);
        tapKey(VK_RETURN);
        ASSERT_TRUE(waitUntil(5s, [&] { return !dropped(); }));
        EXPECT_EQ(comboBoxSelection(list), int(entry - items.begin()));
    }

    std::string skinPath(const char* file) const { return utf8Of(folder.path() / "Skin" / file); }

    std::string settingsText() const { return folder.readSettings().value_or(""); }

    // setting.ini once the launcher has written it anew since the stamp was taken; read once
    // then, as the launcher's replacement of the file fails while another process has it open.
    std::vector<IniSection> sectionsWrittenSince(const std::optional<FileStamp>& stamp) {
        if (waitUntil(10s, [&] { return folder.settingsStamp() != stamp; })) return parseIni(settingsText());
        ADD_FAILURE() << "setting.ini is not written while the launcher runs";
        return {};
    }

    std::optional<std::string> savedValue(const std::vector<IniSection>& sections, const char* section,
                                          const char* key) {
        const IniSection* found = findSection(sections, section);
        return found ? valueOf(*found, key) : std::nullopt;
    }
};

TEST_F(SettingsDialogs, TheSettingsButtonOpensTheDialogFilledFromTheSettingsFile) {
    struct Case {
        bool autorun, hide;
        int holdTime;
        const char* skin; // as setting.ini holds it, under the program folder
        const char* title;
    };
    // The catalogue lists "Skin\GraphiteEN.jpg" and "Skin\SnowEN.jpg": a path in other letters
    // or with forward slashes still names the entry.
    for (const Case& c : {Case{true, false, 470, "Skin\\graphiteen.jpg", graphite},
                          Case{false, true, 1230, "Skin/SnowEN.jpg", snow}}) {
        SCOPED_TRACE(c.title);
        const std::string mask = utf8Of(folder.path()) + "\\" + c.skin;
        writeSettings(Settings()
                          .autorun(c.autorun)
                          .hideWhenInactive(c.hide)
                          .holdTime(c.holdTime)
                          .skin(mask)
                          .bind(keys::a, "A")
                          .bind(keys::leftCtrl, "Ctrl"));
        const Launcher launcher = startInForeground();
        const HWND settings = openFromToolBar(launcher, settingsButton, settingsTitle);

        EXPECT_EQ(isChecked(find(settings, CheckBox1)), c.autorun);
        EXPECT_EQ(isChecked(find(settings, CheckBox2)), c.hide);
        EXPECT_EQ(controlText(controlAt(settings, "Edit", SpinEdit1)), std::to_string(c.holdTime));
        EXPECT_EQ(controlText(find(settings, Edit1)), mask);
        const HWND list = find(settings, ComboBox1);
        const std::vector<std::string> items = comboBoxItems(list);
        const int selected = comboBoxSelection(list);
        ASSERT_GE(selected, 0) << "no skin is selected";
        EXPECT_EQ(items.at(std::size_t(selected)), c.title);
        EXPECT_EQ(controlText(controlAt(settings, "Static", Label5)), "2") << "the count of bound keys";

        closeWith(launcher, settings, find(settings, BitBtn3));
        EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
    }
}

TEST_F(SettingsDialogs, ASkinChosenAndSavedRebuildsTheKeyboardOnItAndReachesTheSettingsFileAtOnce) {
    const auto graphiteBytes = readFileBytes(folder.path() / "Skin" / "GraphiteEN.jpg");
    ASSERT_TRUE(graphiteBytes);
    const auto graphitePicture =
        decodeJpeg({reinterpret_cast<const unsigned char*>(graphiteBytes->data()), graphiteBytes->size()});
    ASSERT_TRUE(graphitePicture && graphitePicture->height() == 300);
    writeSettings(Settings().bind(keys::a, "A"));
    const Launcher launcher = startInForeground();
    const HWND picture = descendantsOfClass(launcher.window, "MarlowinPicture").at(0);
    // Key A on a skin 300 pixels high; on one 201 pixels high its middle lies between the left
    // Alt key and the space bar, on no key.
    const Point a300 = onScreen(launcher.window, centreOf({108, 162, 150, 204}));
    const auto click = [&] {
        pointTo(a300);
        leftButtonDown();
        leftButtonUp();
    };
    click();
    EXPECT_EQ(tagsOfSettledLaunches(0), std::vector<std::string>{}) << "the point is on a bound key";

    const HWND settings = openFromToolBar(launcher, settingsButton, settingsTitle);
    chooseSkin(settings, graphite);
    const std::string chosen = skinPath("GraphiteEN.jpg");
    EXPECT_EQ(controlText(find(settings, Edit1)), chosen);
    const auto unsaved = folder.settingsStamp();
    closeWith(launcher, settings, find(settings, BitBtn4));
    const std::vector<IniSection> saved = sectionsWrittenSince(unsaved);
    EXPECT_EQ(savedValue(saved, "Position", "Mask"), chosen);
    EXPECT_EQ(savedValue(saved, "Position", "SkinName"), graphite);

    // The window's picture keeps its size and shows the skin's top-left part; only bound key A
    // shows an icon of its own.
    placePointer({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) / 2});
    const auto fromSkin = [&](const Capture& shown) {
        int same = 0;
        for (int y = 0; y < std::min(shown.height, graphitePicture->height()); ++y)
            for (int x = 0; x < std::min(shown.width, graphitePicture->width()); ++x)
                same += shown.at(x, y) == graphitePicture->pixel(x, y);
        return same;
    };
    const int area = 681 * 201;
    EXPECT_GE(
        fromSkin(waitForCapture(picture, [&](const Capture& c) { return fromSkin(c) >= area * 95 / 100; })),
        area * 95 / 100)
        << "the keyboard does not show the new skin";
    EXPECT_EQ(clientSize(picture), (Size{681, 201}));

    // Rebuilt on the new skin, the keyboard has its keys where that skin has them, bound again
    // from the settings file.
    click();
    EXPECT_EQ(tagsOfSettledLaunches(1), std::vector<std::string>{"A"});
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

TEST_F(SettingsDialogs, AutorunCheckedAndSavedWritesTheRunValueAndUncheckedAndSavedRemovesIt) {
    // The fixture puts the Run value back as it found it, whatever happens here.
    writeSettings(Settings().autorun(false));
    const Launcher launcher = startInForeground();
    ASSERT_EQ(readAutorunValue(marlowin::autorunValue), std::nullopt);

    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "checked" : "unchecked");
        const HWND settings = openFromToolBar(launcher, settingsButton, settingsTitle);
        const HWND autorun = find(settings, CheckBox1);
        ASSERT_EQ(isChecked(autorun), !on);
        ASSERT_TRUE(clickUntil(autorun, [&] { return isChecked(autorun) == on; }));
        const auto unsaved = folder.settingsStamp();
        closeWith(launcher, settings, find(settings, BitBtn4));

        const std::optional<std::string> expected = on ? std::optional(autorunData()) : std::nullopt;
        EXPECT_TRUE(waitUntil(5s, [&] { return readAutorunValue(marlowin::autorunValue) == expected; }))
            << "the Run value is " << readAutorunValue(marlowin::autorunValue).value_or("missing");
        EXPECT_EQ(savedValue(sectionsWrittenSince(unsaved), "Setting", "inAutoRun"), on ? "1" : "0");
    }
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

TEST_F(SettingsDialogs, AHoldTimeTypedAndSavedIsTheOneTheNextHoldOfAKeyIsMeasuredAgainst) {
    writeSettings(Settings().holdTime(1500).bind(keys::a, "A"));
    const Launcher launcher = startInForeground();
    const HWND bar = descendantsOfClass(launcher.window, PROGRESS_CLASSA).at(0);
    // The same hold, shorter than the old time and longer than the new one, before and after.
    const auto hold = 600ms;
    holdKey('A', hold);
    EXPECT_EQ(tagsOfSettledLaunches(0), std::vector<std::string>{}) << "a start before the hold time";

    const HWND settings = openFromToolBar(launcher, settingsButton, settingsTitle);
    const HWND holdTime = controlAt(settings, "Edit", SpinEdit1);
    ASSERT_EQ(controlText(holdTime), "1500");
    ASSERT_TRUE(clickUntil(holdTime, [&] { return focusedWindowOf(settings) == holdTime; }));
    tapKey(VK_END);
    tapKeyWith(VK_SHIFT, VK_HOME);
    typeText("200");
    ASSERT_TRUE(waitUntil(5s, [&] { return controlText(holdTime) == "200"; }))
        << "the box holds " << controlText(holdTime);
    const auto unsaved = folder.settingsStamp();
    closeWith(launcher, settings, find(settings, BitBtn4));

    EXPECT_EQ(savedValue(sectionsWrittenSince(unsaved), "Setting", "TimeExe"), "200");
    EXPECT_EQ(SendMessageW(bar, PBM_GETRANGE, FALSE, 0), 200) << "the progress bar's maximum";
    holdKey('A', hold);
    EXPECT_EQ(tagsOfSettledLaunches(1), std::vector<std::string>{"A"});
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

TEST_F(SettingsDialogs, ThePreviewShowsThePictureAtItsNaturalSizeAndFitsItselfToEachNewOne) {
    const auto picture = [&](const char* file) {
        const auto bytes = readFileBytes(folder.path() / "Skin" / file);
        if (!bytes) throw std::runtime_error(std::string("no shipped ") + file);
        auto decoded = decodeJpeg({reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()});
        if (!decoded) throw std::runtime_error(std::string("cannot decode ") + file);
        return std::move(*decoded);
    };
    const Bitmap graphitePicture = picture("GraphiteEN.jpg"), woodPicture = picture("WoodEN.jpg");
    writeSettings(Settings());
    const Launcher launcher = startInForeground();
    const HWND settings = openFromToolBar(launcher, settingsButton, settingsTitle);

    // The 300-pixel skin is wider than this screen: the window takes its height and scrolls
    // sideways over it. The 201-pixel one fits whole.
    struct Case {
        const char* skin;
        const Bitmap& picture;
        bool fitsWhole;
        const char* closedWith;
    };
    for (const Case& c :
         {Case{graphite, graphitePicture, false, "Escape"}, Case{wood, woodPicture, true, "the close box"}}) {
        SCOPED_TRACE(c.skin);
        chooseSkin(settings, c.skin);
        const auto previewShown = [&] { return shown(launcher, previewTitle) != nullptr; };
        ASSERT_TRUE(clickUntil(find(settings, Image2), previewShown)) << "no preview";
        // Off the small picture, whose hint would cover the preview.
        placePointer({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) / 2});
        const HWND preview = waitForDialog(launcher, previewTitle);
        const Size size{c.picture.width(), c.picture.height()};
        if (c.fitsWhole) {
            EXPECT_EQ(clientSize(preview), size);
        }
        const HWND view = descendantsOfClass(preview, "MarlowinScrollBox").at(0);
        EXPECT_EQ(clientSize(view).height, size.height);
        const Capture capture =
            waitForCapture(view, [&](const Capture& shown) { return showsTopLeftOf(shown, c.picture); });
        EXPECT_TRUE(showsTopLeftOf(capture, c.picture)) << "the picture is not shown pixel for pixel";

        if (c.fitsWhole)
            leftClickAt(closeBoxOf(preview));
        else
            tapKey(VK_ESCAPE);
        ASSERT_TRUE(waitUntilHidden(preview)) << "the preview stays open";
        ASSERT_TRUE(waitUntil(5s, [&] { return GetForegroundWindow() == settings; }));
    }
    closeWith(launcher, settings, find(settings, BitBtn3));
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

class AboutBox : public SettingsDialogs {
  protected:
    // The panels that show, named by a caption of each.
    std::vector<std::string> shownPanels(HWND about) {
        std::vector<std::string> shown;
        for (HWND panel : descendantsOfClass(about, "MarlowinPanel")) {
            if (!IsWindowVisible(panel)) continue;
            std::string name = "a panel without a known caption";
            for (HWND label : descendantsOfClass(panel, "Static")) {
                const std::string text = controlText(label);
                if (text == "Программа:") name = "Panel1";
                if (text == "Сайт программы:") name = "Panel2";
                if (text == "Ваша версия") name = "Panel3";
            }
            shown.push_back(name);
        }
        return shown;
    }

    // The navigation bars under the panels, wider than the box.
    struct Bar {
        const char* caption;
        Rect place;
        const char* panel;
        Color lit;
    };
    static constexpr Bar Label1{"О программе", {0, 280, 289, 297}, "Panel1", purple};
    static constexpr Bar Label18{"Скачать обновление или новые скины", {0, 304, 289, 320}, "Panel3", purple};
    static constexpr Bar Label2{"Обратная связь", {0, 328, 289, 345}, "Panel2", purple};
    static constexpr Bar Label3{"Закрыть", {0, 352, 289, 369}, nullptr, red};

    HWND bar(HWND about, const Bar& b) { return controlAt(about, "Static", b.place); }

    void showPanel(HWND about, const Bar& b) {
        ASSERT_TRUE(clickUntil(bar(about, b),
                               [&] { return shownPanels(about) == std::vector<std::string>{b.panel}; }))
            << b.caption << " leaves shown: " << ::testing::PrintToString(shownPanels(about));
    }
};

TEST_F(AboutBox, OpensOnTheInformationPanelAndEachBarShowsItsPanelAndLightsUpUnderThePointer) {
    writeSettings(Settings());
    const Launcher launcher = startInForeground();
    HWND about = openFromToolBar(launcher, aboutButton, aboutTitle);
    EXPECT_EQ(shownPanels(about), std::vector<std::string>{"Panel1"});
    // Each bar lit while the pointer rests on it, blue again once it has left. Under Wine 8
    // the leaving is never reported for these labels (TrackMouseEvent's own hit test finds no
    // window under the pointer there, and arms nothing): the test posts the message Windows
    // sends when the pointer has left.
    const auto colours = [&](const Capture& shown) {
        std::vector<Color> found;
        for (const Bar* b : {&Label1, &Label18, &Label2, &Label3})
            found.push_back(backgroundOf(shown, b->place));
        return found;
    };
    const auto showColours = [&](const std::vector<Color>& expected) {
        return colours(waitForCapture(about, [&](const Capture& c) { return colours(c) == expected; }));
    };
    const std::vector<Color> unlit(4, blue);
    const Point elsewhere = onScreen(about, {clientSize(about).width / 2, 200});
    for (std::size_t i = 0; i < 4; ++i) {
        const Bar& b = *std::array{&Label1, &Label18, &Label2, &Label3}[i];
        SCOPED_TRACE(b.caption);
        pointTo(onScreen(about, centreOf(b.place)));
        std::vector<Color> lit = unlit;
        lit[i] = b.lit;
        EXPECT_EQ(showColours(lit), lit);
        pointTo(elsewhere);
        PostMessageW(bar(about, b), WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(showColours(unlit), unlit) << "the bar stays lit after the pointer left it";
    }

    for (const Bar& b : {Label18, Label18, Label2, Label1, Label2})
        showPanel(about, b);

    // "Закрыть" on the feedback panel; the main window opens the box on the information panel.
    ASSERT_EQ(shownPanels(about), std::vector<std::string>{"Panel2"});
    closeWith(launcher, about, bar(about, Label3));
    EXPECT_TRUE(IsWindowEnabled(launcher.window));
    about = openFromToolBar(launcher, aboutButton, aboutTitle);
    EXPECT_EQ(shownPanels(about), std::vector<std::string>{"Panel1"});
    tapKey(VK_ESCAPE);
    ASSERT_TRUE(waitUntilHidden(about));
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

TEST_F(AboutBox, ALinkOpensItsAddressWithTheShellsHandlerOfItsScheme) {
    // The recorder notes the address the shell gives it, and the folder it was started in.
    const std::string command = "\"" + utf8Of(recorder()) + "\" \"" + utf8Of(recordsFile()) + "\" \"%1\"";
    const SchemeHandlerOverride http("http", command);
    const SchemeHandlerOverride mailto("mailto", command);
    writeSettings(Settings());
    const Launcher launcher = startInForeground();
    const HWND about = openFromToolBar(launcher, aboutButton, aboutTitle);

    struct Link {
        const Bar& panel;
        Rect place; // in its panel
        std::string address;
    };
    const std::string site = "http://marlowin.example.org/";
    std::vector<LaunchRecord> expected;
    for (const Link& link : {Link{Label2, {132, 14, 272, 27}, site},
                             Link{Label2, {134, 40, 278, 53}, "mailto:team@marlowin.example.org"},
                             Link{Label18, {8, 47, 276, 60}, site + "Soft.cgi?type=File&id=9"}}) {
        SCOPED_TRACE(link.address);
        showPanel(about, link.panel);
        HWND label = nullptr;
        for (HWND panel : descendantsOfClass(about, "MarlowinPanel"))
            if (IsWindowVisible(panel)) label = controlAt(panel, "Static", link.place);
        ASSERT_TRUE(label);
        expected.push_back({"C:\\", {link.address}});
        // A start through the shell can take seconds: the click is repeated, as for a click Wine
        // lost, only after nothing has started for a long while.
        const auto opened = [&] { return launches().size() >= expected.size(); };
        leftClickAt(centreOnScreen(label));
        if (!waitUntil(10s, opened)) leftClickAt(centreOnScreen(label));
        EXPECT_TRUE(waitUntil(10s, opened)) << "the address is not opened";
        EXPECT_EQ(launches(), expected);
    }
    EXPECT_TRUE(IsWindowVisible(about)) << "a link closes the box";
    closeWith(launcher, about, bar(about, Label3));
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

// The program in English: chosen in setting.ini before a start, or in the settings dialog while
// it runs.
class EnglishFace : public SettingsDialogs {
  protected:
    static constexpr Point loadingLabel{5, 4}; // in the status panel
    static constexpr Point statusLine{169, 2}; // in the tool bar
    static constexpr Rect LanguageBox{112, 472, 217, 496};

    std::string loadingText(const Launcher& launcher) {
        return controlText(controlAt(launcher.window, "MarlowinLabel", loadingLabel));
    }

    // The status line once the pointer rests on the settings button.
    std::string statusOverSettingsButton(const Launcher& launcher) {
        const HWND button = controlAt(launcher.window, "MarlowinSpeedButton", settingsButton);
        const HWND status = controlAt(launcher.window, "MarlowinLabel", statusLine);
        const std::string before = controlText(status);
        pointTo(centreOnScreen(button));
        waitUntil(5s, [&] { return controlText(status) != before; });
        return controlText(status);
    }

    // Which of the texts the shown menu draws, once it has drawn all of them or the time is up.
    // Menus of another process cannot be read under Wine; their pixels can.
    std::vector<std::string> drawnOf(HWND menu, const std::vector<std::string>& texts) {
        const Color ink = GetSysColor(COLOR_MENUTEXT), paper = GetSysColor(COLOR_MENU);
        std::vector<Capture> pictures;
        for (const std::string& text : texts)
            pictures.push_back(drawnText(text, menuFont(), ink, paper));
        const auto drawn = [&](const Capture& shown) {
            std::vector<std::string> found;
            for (std::size_t i = 0; i < texts.size(); ++i)
                if (shows(shown, pictures[i])) found.push_back(texts[i]);
            return found;
        };
        return drawn(waitForCapture(
            menu, [&](const Capture& shown) { return drawn(shown) == texts; }, 3s));
    }

    void closeMenu(HWND menu) {
        tapKey(VK_ESCAPE);
        EXPECT_TRUE(waitUntilHidden(menu));
    }

    // The first item lies under the pointer that opened the menu, lit up: the others are looked for.
    const std::vector<std::string> englishKeyMenu{"Change icon", "Key settings", "Set applet", "Delete key",
                                                  "Cancel"};
    const std::vector<std::string> russianKeyMenu{"Изменить иконку", "Настройки клавиши", "Удалить клавишу",
                                                  "Отмена"};
};

TEST_F(EnglishFace, AStartWithLanguageEnSpeaksEnglishInTheMainWindowItsMenusMessagesAndDialogs) {
    writeSettings(Settings().language("en").bind(keys::a, "A"));
    const Launcher launcher = startInForeground();
    EXPECT_EQ(loadingText(launcher), "Loading...");
    EXPECT_EQ(statusOverSettingsButton(launcher), "Program settings");

    const HWND keyMenu = openKeyMenu(launcher, keys::a);
    EXPECT_EQ(drawnOf(keyMenu, englishKeyMenu), englishKeyMenu);
    EXPECT_EQ(drawnOf(keyMenu, russianKeyMenu), std::vector<std::string>{}) << "Russian items";
    closeMenu(keyMenu);

    chooseFromKeyMenu(launcher, keys::leftCtrl, keyMenu::keySettings);
    const HWND box = waitForMessageBox(launcher.process, 10s);
    EXPECT_EQ(messageBoxText(box), "Assign a program to this key first");
    pressButton(box, IDOK);
    ASSERT_TRUE(waitUntilHidden(box));
    ASSERT_TRUE(waitUntil(5s, [&] { return GetForegroundWindow() == launcher.window; }));

    const HWND settings = openFromToolBar(launcher, settingsButton, "Settings");
    EXPECT_EQ(controlText(find(settings, CheckBox1)), "Start with Windows");
    EXPECT_EQ(controlText(controlAt(settings, "Static", Point{8, 444})), "The keyboard comes up on...");
    const HWND languages = controlAt(settings, "ComboBox", LanguageBox);
    EXPECT_EQ(comboBoxItems(languages), (std::vector<std::string>{"Русский", "English"}));
    EXPECT_EQ(comboBoxSelection(languages), 1);
    closeWith(launcher, settings, find(settings, BitBtn3));
    EXPECT_EQ(controlText(find(settings, BitBtn3)), "Close");

    chooseFromKeyMenu(launcher, keys::a, keyMenu::keySettings);
    const HWND keySettings = waitForDialog(launcher, "Key settings");
    EXPECT_EQ(controlText(controlAt(keySettings, "Static", Rect{0, 8, 106, 21})), "Program file");
    EXPECT_EQ(controlText(controlAt(keySettings, "Static", Rect{0, 88, 105, 101})), "Working folder");
    tapKey(VK_ESCAPE);
    ASSERT_TRUE(waitUntilHidden(keySettings));

    chooseFromKeyMenu(launcher, keys::a, keyMenu::forFolder);
    const HWND chooser = waitForDialog(launcher, "Choose a folder");
    EXPECT_EQ(controlText(controlAt(chooser, "Button", Rect{24, 9, 99, 34})), "Apply");
    tapKey(VK_ESCAPE);
    ASSERT_TRUE(waitUntilHidden(chooser));
    ASSERT_TRUE(waitUntil(5s, [&] { return GetForegroundWindow() == launcher.window; }));

    const HWND about = openFromToolBar(launcher, aboutButton, "Information");
    EXPECT_EQ(controlText(controlAt(about, "Static", Rect{0, 304, 289, 320})), "Updates and new skins");
    EXPECT_EQ(controlText(controlAt(about, "Static", Rect{8, 10, 100, 29})), "Program:");
    tapKey(VK_ESCAPE);
    ASSERT_TRUE(waitUntilHidden(about));
    ASSERT_TRUE(waitUntil(5s, [&] { return GetForegroundWindow() == launcher.window; }));

    tapKey(VK_ESCAPE);
    ASSERT_TRUE(waitUntilInTray(launcher.window));
    PostMessageW(launcher.window, tray::callbackMessage, tray::iconId, WM_RBUTTONUP);
    const HWND trayMenu = waitForWindow(launcher.process, shownMenus(), 5s);
    const std::vector<std::string> trayItems{"Open", "Settings", "Close"};
    EXPECT_EQ(drawnOf(trayMenu, trayItems), trayItems);
    closeMenu(trayMenu);
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

TEST_F(EnglishFace, EnglishSavedInTheSettingsDialogTurnsTheRunningProgramEnglishAtOnceAndIsKept) {
    writeSettings(Settings().bind(keys::a, "A"));
    const Launcher launcher = startInForeground();
    // Without the key the program speaks Russian.
    EXPECT_EQ(loadingText(launcher), "Загрузка...");
    EXPECT_EQ(statusOverSettingsButton(launcher), "Настройки приложения");
    HWND keyMenu = openKeyMenu(launcher, keys::a);
    EXPECT_EQ(drawnOf(keyMenu, russianKeyMenu), russianKeyMenu);
    closeMenu(keyMenu);

    const HWND settings = openFromToolBar(launcher, settingsButton, settingsTitle);
    const HWND languages = controlAt(settings, "ComboBox", LanguageBox);
    EXPECT_EQ(comboBoxSelection(languages), 0);
    const auto dropped = [&] { return SendMessageW(languages, CB_GETDROPPEDSTATE, 0, 0) != 0; };
    ASSERT_TRUE(clickUntil(languages, dropped)) << "the list does not drop down";
    tapKey(VK_END);
    tapKey(VK_RETURN);
    ASSERT_TRUE(waitUntil(5s, [&] { return comboBoxSelection(languages) == 1 && !dropped(); }));
    const auto stamp = folder.settingsStamp();
    closeWith(launcher, settings, find(settings, BitBtn4));

    EXPECT_TRUE(waitUntil(5s, [&] { return loadingText(launcher) == "Loading..."; }))
        << loadingText(launcher);
    EXPECT_EQ(statusOverSettingsButton(launcher), "Program settings");
    keyMenu = openKeyMenu(launcher, keys::a);
    EXPECT_EQ(drawnOf(keyMenu, englishKeyMenu), englishKeyMenu);
    closeMenu(keyMenu);
    EXPECT_EQ(savedValue(sectionsWrittenSince(stamp), "Setting", "Language"), "en");
    EXPECT_EQ(windowTitle(openFromToolBar(launcher, settingsButton, "Settings")), "Settings");
}
