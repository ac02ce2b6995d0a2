/*
 * Checks how a settings edit for one key of a Clavant keyboard reaches that key, its group,
 * setting.ini and the screen. Each test sets keys up directly or through an event, then calls
 * applyKeySettings with the four boxes (program, working folder, icon, arguments). It compares
 * keySettingsOf, the key's fields, the KeyN sections read back from disk and the canvas call log.
 * The fixture builds a fresh folder and keyboard for every test, so no state crosses tests.
 */
#include "fake_shell.h"
#include "keyboard/key_settings.h"
#include "platform/ini_file.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using Op = MemoryCanvas::Op;

// Key indexes of the layout at height 201.
constexpr int F1 = 1, F2 = 2, leftShift = 57, rightShift = 68;

// The fake shell answers which paths are files or folders, which icon each file yields and which
// display name a program has. SetUp fills these tables and points the keyboard's program folder at
// the test folder, where setting.ini is written.
class KeySettingsTest : public ::testing::Test {
  protected:
    fs::path folder = freshTestFolder("keysettings");
    FakeShell shell;
    FakeDialogs dialogs;
    MemoryCanvas canvas{{681, 201}};
    Clavant keyboard;

    void SetUp() override {
        keyboard.services = {&shell, &dialogs, nullptr, nullptr, nullptr, nullptr};
        keyboard.programDir = folder.string() + "\\";
        shell.files = {"C:\\a.exe", "C:\\b.exe", "C:\\i.ico"};
        shell.folders = {"C:\\", "C:\\Tools", "C:\\Tools\\"};
        shell.icons = {"C:\\a.exe|0", "C:\\b.exe|0", "C:\\i.ico|0"};
        shell.displayNames = {{"C:\\a.exe", "Программа A"}, {"C:\\b.exe", "Программа B"}};
        keyboard.init(false, &canvas, 681, 201, "");
        // Drops the draws made by init, so compositions() counts only what a test itself causes.
        canvas.calls.clear();
    }
    void TearDown() override { fs::remove_all(folder); }

    HotKey& key(int index) { return *keyboard.keys[std::size_t(index)]; }
    IniFile savedFile() const { return IniFile((folder / "setting.ini").string()); }
    // Counts Copy operations in the canvas log; the tests take each one as one redraw of the
    // keyboard.
    int compositions() const {
        return int(std::count_if(canvas.calls.begin(), canvas.calls.end(),
                                 [](auto& c) { return c.op == Op::Copy; }));
    }
};

// The two paths given to bind come back as the program and icon boxes, and the working folder is
// the program's folder, C:\. An unbound key compares equal to a default KeySettings.
TEST_F(KeySettingsTest, TheBoxesShowTheKeysFields) {
    key(F1).bind("C:\\a.exe", "C:\\a.exe");
    key(F1).arguments = "-x";
    EXPECT_EQ(keySettingsOf(key(F1)), (KeySettings{"C:\\a.exe", "C:\\", "C:\\a.exe", "-x"}));
    EXPECT_EQ(keySettingsOf(key(F2)), KeySettings{});
}

TEST_F(KeySettingsTest, SaveWritesTheWholeGroupToDiskAndScreenAtOnce) {
    struct Case {
        int edited;
        std::vector<int> changed;
        std::vector<int> untouched;
    };
    // Editing F1 touches F1 alone, while editing rightShift (68) also rewrites leftShift (57) as
    // one group; F1 + 3 is key 4, outside both.
    for (const Case& c :
         {Case{F1, {F1}, {F2, leftShift}}, Case{rightShift, {leftShift, rightShift}, {F1 + 3}}}) {
        SCOPED_TRACE(c.edited);
        canvas.calls.clear();
        // Marks the edited key as under the pointer, so the last check shows that applyKeySettings
        // clears hoverCode.
        keyboard.hoverCode = int(key(c.edited).code);
        applyKeySettings(keyboard, c.edited, {"C:\\b.exe", "C:\\Tools", "C:\\i.ico", "/new"});
        const IniFile file = savedFile();
        for (int i : c.changed) {
            // The box said C:\Tools but the stored working folder gains a trailing backslash,
            // because it names an existing folder.
            EXPECT_EQ(keySettingsOf(key(i)), (KeySettings{"C:\\b.exe", "C:\\Tools\\", "C:\\i.ico", "/new"}));
            EXPECT_EQ(FakeShell::tagOf(key(i).icon.get()), "C:\\i.ico|0");
            const std::string section = "Key" + std::to_string(i);
            EXPECT_EQ(file.readString(section, "FileExeName", ""), "C:\\b.exe");
            EXPECT_EQ(file.readString(section, "FileExeDefDir", ""), "C:\\Tools\\");
            EXPECT_EQ(file.readString(section, "FileImageKey", ""), "C:\\i.ico");
            EXPECT_EQ(file.readString(section, "Argument", ""), "/new");
        }
        for (int i : c.untouched)
            EXPECT_EQ(keySettingsOf(key(i)), KeySettings{});
        EXPECT_EQ(compositions(), 1) << "the keyboard is redrawn once";
        EXPECT_EQ(keyboard.hoverCode, 0) << "the key under the pointer is raised again by the next move";
    }
}

TEST_F(KeySettingsTest, TheWorkingFolderBoxNamesTheFolderItselfWhenItExists) {
    struct Case {
        std::string box, workDir;
    };
    for (const Case& c : {Case{"C:\\Tools", "C:\\Tools\\"}, Case{"C:\\Tools\\", "C:\\Tools\\"},
                          Case{"C:\\", "C:\\"}, Case{"C:\\a.exe", "C:\\"}, Case{"", ""},
                          Case{"C:\\Missing\\sub", "C:\\Missing\\"}, Case{"C:\\Missing", "C:\\"}}) {
        SCOPED_TRACE(c.box);
        applyKeySettings(keyboard, F1, {"C:\\a.exe", c.box, "C:\\a.exe", ""});
        EXPECT_EQ(key(F1).workDir, c.workDir);
        // The ? default makes a missing FileExeDefDir entry fail instead of passing as an empty
        // one.
        EXPECT_EQ(savedFile().readString("Key1", "FileExeDefDir", "?"), c.workDir);
    }
}

TEST_F(KeySettingsTest, AnEmptyProgramBoxUnbindsTheGroupAndItsBindingLeavesTheFile) {
    for (int i : {leftShift, rightShift})
        key(i).bind("C:\\a.exe", "C:\\a.exe");
    // Both bindings are written first, so the later checks show entries being removed rather than
    // never written.
    keyboard.saveBindings();
    ASSERT_EQ(savedFile().readString("Key68", "FileExeName", ""), "C:\\a.exe");

    applyKeySettings(keyboard, leftShift, {"", "C:\\Tools", "C:\\i.ico", "-x"});
    for (int i : {leftShift, rightShift}) {
        EXPECT_EQ(keySettingsOf(key(i)), KeySettings{});
        EXPECT_EQ(key(i).title, "");
        EXPECT_EQ(key(i).icon, nullptr) << "an unbound key shows no icon";
    }
    EXPECT_EQ(savedFile().readString("Key57", "FileExeName", "none"), "none");
    EXPECT_EQ(savedFile().readString("Key68", "FileExeName", "none"), "none");
}

TEST_F(KeySettingsTest, SavingTheSameBoxesReplacesAnAppletsTitleWithTheShellsName) {
    keyboard.appletCount = 1;
    keyboard.applets[0] = {"Блокнот", "C:\\i.ico", "C:\\a.exe", "C:\\Tools\\", "-n"};
    keyboard.chosenApplet = "Блокнот";
    const HotKey& f1 = key(F1);
    // Sends SetApplet at a point two pixels inside F1, so the chosen applet Блокнот is bound there
    // with its own title.
    keyboard.dispatchEvent(0, f1.x + 2, f1.y + 2, std::uint8_t(EventKind::SetApplet));
    ASSERT_EQ(f1.title, "Блокнот");

    // Re-applying the key's own boxes still rebinds it. The title then comes from the shell's
    // display name for C:\a.exe, not from the applet, while the applet's folder, icon and
    // arguments stay.
    applyKeySettings(keyboard, F1, keySettingsOf(f1));
    EXPECT_EQ(f1.title, "Программа A");
    EXPECT_EQ(keySettingsOf(f1), (KeySettings{"C:\\a.exe", "C:\\Tools\\", "C:\\i.ico", "-n"}));
    EXPECT_EQ(savedFile().readString("Key1", "Title", ""), "Программа A");
}

} // namespace
