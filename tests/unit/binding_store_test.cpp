/*
 * Tests how the keyboard keeps key bindings in setting.ini in its program folder and reads its
 * applet list from Applets.ini. Each test gets a fresh folder, removed afterwards, and a fake
 * shell in which the default icon exists and yields an icon. init reads the stored bindings and
 * saveBindings writes them; a second keyboard over the same folder checks the round trip.
 */
#include "fake_shell.h"
#include "keyboard/clavant.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class BindingStoreTest : public ::testing::Test {
  protected:
    fs::path folder = freshTestFolder("keys");
    FakeShell shell;
    FakeDialogs dialogs;
    MemoryCanvas canvas{{681, 201}};
    Clavant keyboard;

    void SetUp() override {
        keyboard.services = {&shell, &dialogs, nullptr, nullptr, nullptr};
        keyboard.programDir = folder.string() + "\\";
        // The fake shell knows a file by its exact path and an icon by the path joined to a number
        // with '|', so the default icon is listed both ways.
        shell.files.insert(keyboard.programDir + "icons\\computadora.ico");
        shell.icons.insert(keyboard.programDir + "icons\\computadora.ico|0");
    }
    void TearDown() override { fs::remove_all(folder); }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    std::string settingsText() {
        std::ifstream in(folder / "setting.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // An empty skin path, so init falls back to the built-in picture; its messages are not checked
    // here.
    void start() { keyboard.init(false, &canvas, 681, 201, ""); }
};

} // namespace

TEST_F(BindingStoreTest, BindingsSurviveASaveAndARead) {
    start();
    shell.files.insert("C:\\Программы\\p.exe");
    shell.icons.insert("C:\\Программы\\p.exe|0");
    for (int index : {57, 68})
        keyboard.keys[std::size_t(index)]->bind("C:\\Программы\\p.exe", "C:\\Программы\\p.exe");
    keyboard.keys[57]->arguments = "\"C:\\My Files\\a.txt\"";
    // With its title cleared, key 68's section below is only checked up to its empty Argument
    // line.
    keyboard.keys[68]->title.clear();
    keyboard.saveBindings();
    const std::string text = settingsText();
    // Sections are CRLF lines; FileExeDefDir is the target's folder kept with its trailing
    // backslash.
    EXPECT_NE(text.find("[Key57]\r\nFileExeName=C:\\Программы\\p.exe\r\nFileExeDefDir=C:\\Программы\\\r\n"
                        "FileImageKey=C:\\Программы\\p.exe\r\nArgument=\"C:\\My Files\\a.txt\"\r\n"
                        "Title=C:\\Программы\\p.exe\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[Key68]\r\nFileExeName=C:\\Программы\\p.exe\r\nFileExeDefDir=C:\\Программы\\\r\n"
                        "FileImageKey=C:\\Программы\\p.exe\r\nArgument=\r\n"),
              std::string::npos);
    // An unbound key gets no section.
    EXPECT_EQ(text.find("Key69"), std::string::npos);

    Clavant again;
    again.services = keyboard.services;
    again.programDir = keyboard.programDir;
    again.init(false, &canvas, 681, 201, "");
    for (int index : {57, 68}) {
        const HotKey& k = *again.keys[std::size_t(index)];
        EXPECT_EQ(k.target, "C:\\Программы\\p.exe");
        EXPECT_EQ(k.workDir, "C:\\Программы\\");
        EXPECT_EQ(k.iconSource, "C:\\Программы\\p.exe");
        EXPECT_NE(k.icon, nullptr);
    }
    EXPECT_EQ(again.keys[57]->arguments, "\"C:\\My Files\\a.txt\"");

    // Saving after a clear drops that key's section, so a save rewrites the file and does not only
    // add to it.
    keyboard.keys[57]->clear();
    keyboard.saveBindings();
    EXPECT_EQ(settingsText().find("[Key57]"), std::string::npos);
    EXPECT_NE(settingsText().find("[Key68]"), std::string::npos);
}

TEST_F(BindingStoreTest, ReadingKeepsMissingTargetsAndRepairsWhatItCan) {
    // A section without Title gets the shell's display name; namesAsked logs each such request.
    shell.displayNames["C:\\gone.exe"] = "Gone";
    // Key1's folder lacks its backslash and its icon file is missing; Key2 doubles the backslash
    // and stores a title; the lowercase key3 section and name still read; Key104 is past the last
    // key, index 103.
    write("setting.ini",
          "[Key1]\r\nFileExeName=C:\\gone.exe\r\nFileExeDefDir=C:\\Prog\r\nFileImageKey=C:\\no.ico\r\n"
          "[Key2]\r\nFileExeName=C:\\gone.exe\r\nFileExeDefDir=C:\\Prog\\\\\r\nTitle=Mine\r\n"
          "[key3]\r\nfileexename=C:\\gone.exe\r\nFileExeDefDir=C:\\\r\n"
          "[Key104]\r\nFileExeName=C:\\never.exe\r\n");
    start();
    const HotKey& first = *keyboard.keys[1];
    EXPECT_EQ(first.target, "C:\\gone.exe");
    EXPECT_EQ(first.title, "Gone");
    EXPECT_EQ(first.workDir, "C:\\"); // a folder stored without its backslash reads as its parent
    // A missing icon file falls back to the default icon, kept relative to the program folder with
    // a forward slash.
    EXPECT_EQ(first.iconSource, "icons/computadora.ico");
    EXPECT_NE(first.icon, nullptr);
    EXPECT_EQ(keyboard.keys[2]->title, "Mine");
    EXPECT_EQ(shell.namesAsked, (std::vector<std::string>{"C:\\gone.exe", "C:\\gone.exe"}))
        << "a stored title needs no name from the shell";
    EXPECT_EQ(keyboard.keys[2]->workDir, "C:\\Prog\\");
    EXPECT_EQ(keyboard.keys[2]->iconSource, "");
    EXPECT_EQ(keyboard.keys[3]->target, "C:\\gone.exe");
    EXPECT_EQ(keyboard.keys[3]->workDir, "C:\\");
    EXPECT_EQ(keyboard.keys[4]->target, "");

    keyboard.saveBindings();
    EXPECT_NE(settingsText().find("FileImageKey=icons/computadora.ico"), std::string::npos);
    // Key104 matches no key, yet its section is written back as it was read.
    EXPECT_NE(settingsText().find("[Key104]\r\nFileExeName=C:\\never.exe"), std::string::npos);
}

TEST_F(BindingStoreTest, PassiveKeyboardNeitherReadsNorWrites) {
    write("setting.ini", "[Key1]\r\nFileExeName=C:\\a.exe\r\n");
    // A passive keyboard (first init argument true) reads nothing and its save leaves the file
    // byte for byte.
    keyboard.init(true, &canvas, 681, 201, "");
    keyboard.saveBindings();
    EXPECT_EQ(settingsText(), "[Key1]\r\nFileExeName=C:\\a.exe\r\n");
}

namespace {

struct RecordedMenu : AppletMenu {
    std::vector<std::string> titles;
    void addApplet(const std::string& title) override { titles.push_back(title); }
};

} // namespace

TEST_F(BindingStoreTest, AppletsAreReadInFileOrderWithTheirDefaults) {
    write("Applets.ini", "[main]\r\ncountApplets=3\r\n"
                         "[applet1]\r\ntitle=Блокнот\r\nFileImageKey=%SystemRoot%\\system32\\notepad.exe\r\n"
                         "FileExeName=notepad.exe\r\nArgument=-a\r\n"
                         "[applet2]\r\nFileExeName=calc.exe\r\n"
                         "[applet3]\r\ntitle=Блокнот\r\nFileExeName=second.exe\r\n");
    RecordedMenu menu;
    keyboard.services.appletMenu = &menu;
    keyboard.loadApplets();
    keyboard.buildAppletMenu();
    // applet2 has no title and gets the default one; two applets may share a title.
    EXPECT_EQ(menu.titles, (std::vector<std::string>{"Блокнот", "Unknow program", "Блокнот"}));
    // A missing icon defaults to the program folder plus icons/computadora.ico.
    EXPECT_EQ(keyboard.applets[1].iconSource, keyboard.programDir + "icons/computadora.ico");
    // findApplet compares titles case by case and returns the first match; no match gives an
    // applet with an empty title.
    EXPECT_EQ(keyboard.findApplet("Блокнот").target, "notepad.exe");
    EXPECT_EQ(keyboard.findApplet("Блокнот").arguments, "-a");
    EXPECT_EQ(keyboard.findApplet("блокнот").title, "");

    write("Applets.ini", "[main]\r\ncountApplets=2000000000\r\n");
    keyboard.loadApplets();
    // countApplets is clamped to 0 through maxApplets, and a missing file gives 0.
    EXPECT_EQ(keyboard.appletCount, Clavant::maxApplets);
    write("Applets.ini", "[main]\r\ncountApplets=-4\r\n");
    keyboard.loadApplets();
    EXPECT_EQ(keyboard.appletCount, 0);
    fs::remove(folder / "Applets.ini");
    keyboard.loadApplets();
    EXPECT_EQ(keyboard.appletCount, 0);
}
