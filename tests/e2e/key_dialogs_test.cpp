// The dialogs of the key menu: the key settings dialog and the folder chooser, driven as a user
// would, with what they change checked in setting.ini, on screen and in the starts of the key.
#include "desktop_fixture.h"

#include "bounded_wait.h"
#include "child_windows.h"
#include "clicks.h"
#include "icon_file_writer.h"
#include "ini_text.h"
#include "message_boxes.h"
#include "synthetic_input.h"
#include "top_level_windows.h"
#include "window_capture.h"

#include <commctrl.h>

#include <algorithm>
#include <functional>
#include <thread>

using namespace e2e;

namespace {

// These texts are matched exactly against the launcher's window titles and message text, so any
// change to the program's wording must be made here too.
constexpr const char* keySettingsTitle = "Настройки клавиши";
constexpr const char* folderChooserTitle = "Выберете директорию";
constexpr const char* bindFirstMessage = "Сначало необходимо создать клавиши";
// In 0x00BBGGRR only the green byte is set. The test icon is drawn in this colour, and isGreen
// accepts exact matches only, so blended or scaled edge pixels do not count.
constexpr Color green = 0x00C000;

// The controls of the key settings dialog, at their places in its client area.
struct Control {
    // name is used only in reports and in the Tab order; className and place are what the control
    // is found by.
    const char* name;
    const char* className;
    Rect place;
};
// Each place is left, top, right, bottom in the dialog's client area, and the control is looked up
// by class and place, so moving one in the form breaks its lookup here.
constexpr Control Edit1{"Edit1", "Edit", {80, 23, 305, 44}};
constexpr Control Edit4{"Edit4", "Edit", {80, 64, 305, 85}};
constexpr Control Edit2{"Edit2", "Edit", {80, 102, 305, 123}};
constexpr Control Edit3{"Edit3", "Edit", {80, 143, 305, 164}};
constexpr Control BitBtn3{"BitBtn3", "Button", {320, 21, 345, 46}};
constexpr Control BitBtn4{"BitBtn4", "Button", {320, 100, 345, 125}};
constexpr Control BitBtn5{"BitBtn5", "Button", {320, 142, 345, 167}};
constexpr Control BitBtn1{"BitBtn1", "Button", {120, 232, 195, 257}};
constexpr Control BitBtn2{"BitBtn2", "Button", {216, 232, 291, 257}};
// This is a 64 x 64 area holding the preview of the key's icon, checked by colour rather than
// found as a control.
constexpr Rect Image1{40, 192, 104, 256};

HWND find(HWND dialog, const Control& control) {
    return controlAt(dialog, control.className, control.place);
}

std::string textOf(HWND dialog, const Control& control) {
    return controlText(find(dialog, control));
}

// A button of the folder chooser, which lie on a panel under the tree.
HWND chooserButton(HWND chooser, int left) {
    // The buttons are 75 wide and sit between y 9 and 34 on the panel; applyButton is the left
    // edge of the one that applies.
    return controlAt(chooser, "Button", {left, 9, left + 75, 34});
}
constexpr int applyButton = 24;

bool isGreen(Color c) {
    return c == green;
}

// Keys held as a keyboard holds them, repeating, for longer than the hold time of the settings.
void holdKey(WORD key, const std::function<void()>& whileHeld = {}) {
    // The deadline is taken before the first key-down, so the hold lasts 700 ms whatever the
    // callback costs. A key-down every 30 ms, about 23 in all, stands for the keyboard's automatic
    // repeat.
    const auto release = std::chrono::steady_clock::now() + 700ms;
    keyDown(key);
    while (std::chrono::steady_clock::now() < release) {
        std::this_thread::sleep_for(30ms);
        keyDown(key);
        // whileHeld runs between repeats, so it sees the state while the key is still down.
        if (whileHeld) whileHeld();
    }
    keyUp(key);
}

} // namespace

class KeyDialogs : public DesktopTest {
  protected:
    // Opens a dialog of the launcher from the key menu and waits until it shows in the foreground.
    HWND openFromKeyMenu(const Launcher& launcher, keys::Key key, const std::vector<int>& item,
                         const char* title) {
        chooseFromKeyMenu(launcher, key, item);
        return waitForDialog(launcher, title);
    }

    HWND waitForDialog(const Launcher& launcher, const char* title) {
        WindowQuery query;
        query.title = title;
        query.className = "MarlowinForm";
        query.visibleOnly = true;
        // The dialog gets up to 60 s to appear. One that shows without the foreground is recorded
        // as a failure but still returned, so the test goes on and reports more.
        const HWND dialog = waitForWindow(launcher.process, query, 60s);
        if (!waitUntil(5s, [&] { return GetForegroundWindow() == dialog; }))
            ADD_FAILURE() << "\"" << title << "\" shows but is not in the foreground";
        return dialog;
    }

    // This is empty when setting.ini is missing, so a comparison with an earlier text fails rather
    // than throws.
    std::string settingsText() const { return folder.readSettings().value_or(""); }

    // setting.ini once the launcher has written it anew since the stamp was taken; read once
    // then, as the launcher's replacement of the file fails while another process has it open.
    std::vector<IniSection> sectionsWrittenSince(const std::optional<FileStamp>& stamp,
                                                 const Launcher& launcher) {
        // The stamp holds both the write time and the size, so a rewrite of equal length still
        // counts when its time differs. The file is parsed from that one read.
        if (waitUntil(10s, [&] { return folder.settingsStamp() != stamp; })) return parseIni(settingsText());
        ADD_FAILURE() << "setting.ini is not written while the launcher runs; its windows:"
                      << describeWindowsOf(launcher.process.id());
        return {};
    }

    // The quotes keep a path with spaces as one argument; a key's Argument is expected to start
    // with this, followed by its tag.
    std::string recordsArgument() const { return "\"" + utf8Of(folder.path() / "launches.txt") + "\""; }
};

TEST_F(KeyDialogs, TheChooserGivesItsFolderToTheWorkingFolderBoxAndBindsAnUnboundGroupToItAtOnce) {
    writeSettings(Settings().bind(keys::a, "A"));
    const Launcher launcher = startInForeground();
    const std::string chosen = utf8Of(folder.path());

    // Unbound, the Ctrl keys have no settings to show.
    chooseFromKeyMenu(launcher, keys::leftCtrl, keyMenu::keySettings);
    // Left Ctrl has no binding in these settings, so the key-settings item shows this message box
    // instead of the dialog.
    const HWND box = waitForMessageBox(launcher.process, 10s);
    EXPECT_EQ(messageBoxText(box), bindFirstMessage);
    pressButton(box, IDOK);
    ASSERT_TRUE(waitUntilHidden(box));

    // The working-folder button opens the chooser at the box's folder, "work"; Left goes up to
    // the folder above it, and the chooser gives that back into the box.
    const HWND settings = openFromKeyMenu(launcher, keys::a, keyMenu::keySettings, keySettingsTitle);
    // The box holds the working folder with a trailing backslash; the chooser opens at that
    // folder.
    ASSERT_EQ(textOf(settings, Edit2), utf8Of(workFolder()) + "\\");
    const auto chooserShows = [&] {
        WindowQuery query;
        query.processId = launcher.process.id();
        query.title = folderChooserTitle;
        query.visibleOnly = true;
        return !topLevelWindows(query).empty();
    };
    // The chooser is looked for by process and title only, since its class is not checked until
    // waitForDialog.
    ASSERT_TRUE(clickUntil(find(settings, BitBtn4), chooserShows));
    HWND chooser = waitForDialog(launcher, folderChooserTitle);
    // Exactly one folder tree is expected before Left is pressed, so the key has one tree to act
    // on.
    ASSERT_EQ(descendantsOfClass(chooser, WC_TREEVIEWA).size(), 1u);
    tapKey(VK_LEFT);
    ASSERT_TRUE(clickUntil(chooserButton(chooser, applyButton), [&] { return !IsWindowVisible(chooser); }));
    // The box receives folder.path(), the parent of the working folder, written without a trailing
    // backslash.
    EXPECT_TRUE(waitUntil(5s, [&] { return textOf(settings, Edit2) == chosen; }))
        << "the working-folder box holds " << textOf(settings, Edit2) << ", not " << chosen;
    // BitBtn2 closes the settings dialog, the same button the Close case uses in a later test.
    ASSERT_TRUE(clickUntil(find(settings, BitBtn2), [&] { return !IsWindowVisible(settings); }));

    // "Для папки" opens the chooser where it was left; Enter applies.
    const auto unbound = folder.settingsStamp();
    chooser = openFromKeyMenu(launcher, keys::leftCtrl, keyMenu::forFolder, folderChooserTitle);
    // The chooser reopens at folder.path(), where it was left, and Enter applies that folder.
    tapKey(VK_RETURN);
    ASSERT_TRUE(waitUntilHidden(chooser));
    const std::vector<IniSection> sections = sectionsWrittenSince(unbound, launcher);
    EXPECT_TRUE(launcher.process.running());
    // Both sections of the Ctrl group must get the folder as FileExeName, with no working folder
    // of their own.
    for (const char* name : {"Key69", "Key76"}) {
        const IniSection* key = findSection(sections, name);
        ASSERT_TRUE(key) << name << " is not in setting.ini:\n" << settingsText();
        EXPECT_EQ(valueOf(*key, "FileExeName"), chosen) << name;
        EXPECT_EQ(valueOf(*key, "FileExeDefDir"), "") << name;
    }

    // Bound now, the key's settings show the folder.
    const HWND again = openFromKeyMenu(launcher, keys::leftCtrl, keyMenu::keySettings, keySettingsTitle);
    // Edit1 now shows FileExeName, the folder just bound.
    EXPECT_EQ(textOf(again, Edit1), chosen);
    tapKey(VK_ESCAPE);
    ASSERT_TRUE(waitUntilHidden(again));
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

TEST_F(KeyDialogs, SavedSettingsReachTheSettingsFileTheKeysPictureAndItsStartAtOnce) {
    writeSettings(Settings().bind(keys::a, "A"));
    // The icon has 16, 24 and 32 pixel images, all in plain green, so whichever size the preview
    // or the key draws counts as green.
    const auto icon =
        folder.write("icons\\green.ico", iconFileBytes({{16, green}, {24, green}, {32, green}}));
    const Launcher launcher = startInForeground();
    const Rect key = keys::a.place;
    // This is the baseline: no green on the key before the change, so later green counts come from
    // the new icon.
    ASSERT_EQ(captureClient(launcher.window).count(key, isGreen), 0) << "the key is green before the change";

    const HWND settings = openFromKeyMenu(launcher, keys::a, keyMenu::keySettings, keySettingsTitle);
    // The Argument as bound: the quoted records file followed by the tag A.
    EXPECT_EQ(textOf(settings, Edit4), recordsArgument() + " A");
    EXPECT_EQ(textOf(settings, Edit3), "");

    // The icon through the system's open-file dialog, its name typed into the box that has the focus.
    WindowQuery openDialog;
    openDialog.processId = launcher.process.id();
    // #32770 is the system's dialog class, which the open-file dialog uses.
    openDialog.className = "#32770";
    openDialog.visibleOnly = true;
    ASSERT_TRUE(clickUntil(find(settings, BitBtn5), [&] { return !topLevelWindows(openDialog).empty(); }));
    const HWND open = waitForWindow(launcher.process, openDialog, 10s);
    ASSERT_TRUE(waitUntil(5s, [&] { return GetForegroundWindow() == open; }));
    // The full path is typed, so the dialog opens the icon whatever folder it shows.
    typeText(utf8Of(icon));
    tapKey(VK_RETURN);
    ASSERT_TRUE(waitUntilHidden(open)) << "the open-file dialog stays open";
    EXPECT_TRUE(waitUntil(5s, [&] { return textOf(settings, Edit3) == utf8Of(icon); }))
        << "the icon box holds " << textOf(settings, Edit3);
    const Capture preview =
        waitForCapture(settings, [&](const Capture& c) { return c.count(Image1, isGreen) >= 16 * 16; });
    EXPECT_GE(preview.count(Image1, isGreen), 16 * 16) << "the preview does not show the new icon";

    // New arguments, and Enter in the box saves.
    const std::string arguments = recordsArgument() + " changed";
    const HWND argumentsBox = find(settings, Edit4);
    // The text is set directly; the clicks after it only put the focus in the box, so that Enter
    // goes there.
    setControlText(argumentsBox, arguments);
    const auto argumentsFocused = [&] { return focusedWindowOf(settings) == argumentsBox; };
    ASSERT_TRUE(clickUntil(argumentsBox, argumentsFocused));
    // The stamp is taken before Enter, so the wait below sees the save that Enter causes.
    const auto unsaved = folder.settingsStamp();
    tapKey(VK_RETURN);
    ASSERT_TRUE(waitUntilHidden(settings)) << "Enter does not save and close";

    const std::vector<IniSection> sections = sectionsWrittenSince(unsaved, launcher);
    // Key45 is the section of key A in setting.ini.
    const IniSection* saved = findSection(sections, "Key45");
    ASSERT_TRUE(saved) << settingsText();
    EXPECT_EQ(valueOf(*saved, "Argument"), arguments);
    EXPECT_EQ(valueOf(*saved, "FileImageKey"), utf8Of(icon));
    EXPECT_TRUE(launcher.process.running());

    // Plain or raised under the pointer, the key shows at least the 24 x 24 icon.
    const Capture shown =
        waitForCapture(launcher.window, [&](const Capture& c) { return c.count(key, isGreen) >= 24 * 24; });
    EXPECT_GE(shown.count(key, isGreen), 24 * 24) << "the key does not show its new icon";

    // The key is held only once the launcher is in the foreground, since keyboard input goes to
    // the foreground window.
    ASSERT_TRUE(waitUntil(5s, [&] { return GetForegroundWindow() == launcher.window; }));
    // 'A' is the virtual-key code of the letter, and exactly one start with the new tag "changed"
    // is expected.
    holdKey('A');
    EXPECT_EQ(tagsOfSettledLaunches(1), std::vector<std::string>{"changed"});
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

TEST_F(KeyDialogs, WhileADialogIsOpenTheKeyboardTakesNoClickOrKeyAndOnceItClosesItDoes) {
    writeSettings(Settings().bind(keys::a, "A").bind(keys::leftCtrl, "Ctrl"));
    const Launcher launcher = startInForeground();
    // The bar's position is read during the Ctrl hold below; a rise would mean the hold reached
    // the keyboard.
    const HWND bar = descendantsOfClass(launcher.window, PROGRESS_CLASSA).at(0);
    const std::string before = settingsText();
    std::vector<std::string> expected;

    struct Case {
        const char* title;
        std::vector<int> item;
    };
    // Each case opens a different dialog from key A's menu, and expected carries the starts of
    // earlier rounds into the next.
    for (const Case& open :
         {Case{keySettingsTitle, keyMenu::keySettings}, Case{folderChooserTitle, keyMenu::forFolder}}) {
        SCOPED_TRACE(open.title);
        const HWND dialog = openFromKeyMenu(launcher, keys::a, open.item, open.title);
        // The launcher's window must be disabled while the dialog is open.
        EXPECT_FALSE(IsWindowEnabled(launcher.window)) << "the keyboard's window stays enabled";

        // Key A lies left of the dialog, which is centred over the window.
        RECT place{};
        GetWindowRect(dialog, &place);
        const Point a = onScreen(launcher.window, centreOf(keys::a.place));
        // If the dialog covered the key, the click would land on the dialog and the check would
        // prove nothing.
        ASSERT_LT(a.x, place.left) << "the dialog covers the key";
        leftClickAt(a);
        int highest = 0;
        // This records the highest bar position seen during the hold; anything above 0 fails.
        holdKey(VK_LCONTROL, [&] { highest = std::max(highest, int(SendMessageW(bar, PBM_GETPOS, 0, 0))); });
        EXPECT_EQ(highest, 0) << "the hold reached the keyboard";
        // The list of starts must not have grown past what earlier rounds added.
        EXPECT_EQ(tagsOfSettledLaunches(expected.size()), expected) << "a start while the dialog is open";
        EXPECT_TRUE(IsWindowVisible(dialog));

        tapKey(VK_ESCAPE);
        ASSERT_TRUE(waitUntilHidden(dialog));
        EXPECT_TRUE(IsWindowEnabled(launcher.window));
        ASSERT_TRUE(waitUntil(5s, [&] { return GetForegroundWindow() == launcher.window; }))
            << "the keyboard's window does not come back to the foreground";
        leftClickAt(a);
        holdKey(VK_LCONTROL);
        // The click on A and the hold of Left Ctrl each start their key, in that order.
        expected.insert(expected.end(), {"A", "Ctrl"});
        EXPECT_EQ(tagsOfSettledLaunches(expected.size()), expected)
            << "the keyboard does not take input again";
    }
    EXPECT_EQ(settingsText(), before) << "a dialog closed with Escape changed setting.ini";
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

TEST_F(KeyDialogs, TabMovesThroughTheKeySettingsInTheirOrder) {
    writeSettings(Settings().bind(keys::a, "A"));
    const Launcher launcher = startInForeground();
    const HWND settings = openFromKeyMenu(launcher, keys::a, keyMenu::keySettings, keySettingsTitle);

    std::vector<std::pair<HWND, std::string>> controls;
    // The nine controls of the dialog, each found once, so the focus can be named by comparing
    // handles.
    for (const Control& c : {Edit1, Edit4, Edit2, Edit3, BitBtn3, BitBtn4, BitBtn5, BitBtn1, BitBtn2})
        controls.emplace_back(find(settings, c), c.name);
    const auto focused = [&] {
        const HWND focus = focusedWindowOf(settings);
        for (const auto& [control, name] : controls)
            if (control == focus) return name;
        return "window of class " + windowClass(focus) + " \"" + windowTitle(focus) + "\"";
    };

    // Through the whole order and round to the start; Shift+Tab goes back.
    std::vector<std::string> order{focused()};
    // Each step waits up to 2 s for the focus to move. A focus that stays is recorded as the same
    // name again, which the final comparison catches.
    const auto step = [&](bool back) {
        const std::string from = order.back();
        back ? tapKeyWith(VK_SHIFT, VK_TAB) : tapKey(VK_TAB);
        waitUntil(2s, [&] { return focused() != from; });
        order.push_back(focused());
    };
    // Nine Tabs over nine controls come round to the start, then one Shift+Tab goes back to the
    // last control.
    for (int i = 0; i < 9; ++i)
        step(false);
    step(true);
    // The Tab order differs from the layout: Edit4 sits second on screen but comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"Edit1", "Edit2", "Edit3", "BitBtn1", "BitBtn2", "BitBtn3",
                                               "BitBtn4", "BitBtn5", "Edit4", "Edit1", "Edit4"}));
    tapKey(VK_ESCAPE);
    ASSERT_TRUE(waitUntilHidden(settings));
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}

TEST_F(KeyDialogs, CloseAndEscapeLeaveTheKeyAndTheSettingsFileAsTheyWere) {
    writeSettings(Settings().bind(keys::a, "A"));
    const Launcher launcher = startInForeground();
    const std::string before = settingsText();
    const std::string arguments = recordsArgument() + " A";

    struct Case {
        const char* name;
        std::function<void(HWND)> close;
    };
    // The Закрыть case clicks BitBtn2 and the Escape case presses Escape; both must discard the
    // edits.
    for (const Case& way : {Case{"Закрыть",
                                 [](HWND settings) {
                                     clickUntil(find(settings, BitBtn2),
                                                [&] { return !IsWindowVisible(settings); });
                                 }},
                            Case{"Escape", [](HWND) { tapKey(VK_ESCAPE); }}}) {
        SCOPED_TRACE(way.name);
        const HWND settings = openFromKeyMenu(launcher, keys::a, keyMenu::keySettings, keySettingsTitle);
        ASSERT_EQ(textOf(settings, Edit4), arguments);
        // Both edits are changed without saving; Edit1 gets the program's own path, so a kept
        // change would show.
        setControlText(find(settings, Edit1), utf8Of(folder.program()));
        setControlText(find(settings, Edit4), "changed");
        way.close(settings);
        ASSERT_TRUE(waitUntilHidden(settings));
        // Half a second lets any write land before setting.ini is compared.
        std::this_thread::sleep_for(500ms);
        EXPECT_EQ(settingsText(), before);

        // Opened again, the dialog shows the key as it was.
        const HWND again = openFromKeyMenu(launcher, keys::a, keyMenu::keySettings, keySettingsTitle);
        EXPECT_EQ(textOf(again, Edit4), arguments);
        // Edit1 must not keep the discarded path.
        EXPECT_NE(textOf(again, Edit1), utf8Of(folder.program()));
        tapKey(VK_ESCAPE);
        ASSERT_TRUE(waitUntilHidden(again));
    }
    EXPECT_EQ(closeAndWaitForExit(launcher.process, launcher.window), 0u);
}
