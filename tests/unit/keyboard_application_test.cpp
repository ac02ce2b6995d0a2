/*
 * Drives KeyboardApplication through start-up, settings reads and writes, window placement,
 * autorun, the skin catalogue and the language. It uses fakes for the shell, dialogs, clock, main
 * window and desktop. Each test gets its own folder with a Skin subfolder. The fake desktop
 * reports a program inside that folder, and the application takes its program folder and
 * setting.ini from there. Tests write setting.ini as raw bytes, start the application and inspect
 * its fields, the fakes' records and the file text, while relativeToProgram is checked without the
 * fixture.
 */
#include "app/keyboard_application.h"
#include "app_fakes.h"
#include "fake_shell.h"
#include "picture_files.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary so CRLF line ends survive for exact comparisons; a file that
// cannot be opened yields an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A program folder of its own on disk, with the application wired to fakes.
class ApplicationTest : public ::testing::Test {
  protected:
    fs::path folder = freshTestFolder("app");
    FakeShell shell;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeMainWindow window;
    FakeDesktop desktop;
    MemoryCanvas picture{{681, 201}};
    KeyboardApplication app;

    // Services must be in place before initialise; the tests that build a second application copy
    // them from app.
    void SetUp() override {
        fs::create_directories(folder / "Skin");
        desktop.program = (folder / "Marlowin.exe").string();
        app.services = {&window, &desktop, {&shell, &dialogs, &clock, nullptr, nullptr}};
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string programDir() const { return folder.string() + "\\"; }
    void writeSettings(const std::string& text) {
        // Binary mode keeps the \r\n line ends exactly as given.
        std::ofstream(folder / "setting.ini", std::ios::binary) << text;
    }
    std::string settingsText() const { return slurp(folder / "setting.ini"); }
    // Clears the dialog messages that initialise produced, so a test sees only those its own steps
    // cause. A test that checks a start-up message calls initialise directly instead.
    void start() {
        app.initialise(&picture, 681, 201);
        dialogs.messages.clear();
    }
};

} // namespace

TEST_F(ApplicationTest, FirstStartUsesTheDefaults) {
    start();
    EXPECT_EQ(app.programDir, programDir());
    EXPECT_EQ(window.at, (Point{172, 257}));
    EXPECT_EQ(app.mask, programDir() + "Skin/WoodEN.jpg");
    EXPECT_EQ(app.skinName, "Default");
    EXPECT_EQ(app.keyboard->holdTime, 1000);
    EXPECT_EQ(app.keyboard->labelColor, 0u);
    EXPECT_EQ(app.keyboard->labelBackColor, 0xFFFFFFu);
    EXPECT_TRUE(app.hiddenFromTaskBar && app.hiddenWhereNotAct && app.inAutoRun && app.showMenuPanel &&
                app.visibleToolBar);
    // The autorun value is the program path wrapped in double quotes.
    EXPECT_EQ(desktop.runValues.at("ZOveVodiz"), "\"" + desktop.program + "\"");
    EXPECT_GE(desktop.toolWindowCalls, 1);
    EXPECT_EQ(window.progressMax, 1000);
    EXPECT_EQ(window.progress, 0);
    EXPECT_EQ(app.keyboard->keyCount, 104);
    EXPECT_FALSE(app.busy);
    EXPECT_FALSE(fs::exists(folder / "setting.ini")); // reading never writes
}

TEST_F(ApplicationTest, ValuesReadByTheProfileRules) {
    struct Case {
        const char* text;
        int holdTime;
        bool inAutoRun;
    };
    // TimeExe rows 0x3E8, $3E8 and abc all expect 1000, which is also the default, so they only
    // show that such text yields no other number. inAutoRun 2 and yes expect the default true. 0
    // under [SETTING] and INAUTORUN turns it off, so section and key names match without case, and
    // -5 is kept as written.
    const Case cases[] = {
        {"[Setting]\r\nTimeExe=0x3E8\r\ninAutoRun=2\r\n", 1000, true},
        {"[Setting]\r\nTimeExe=$3E8\r\ninAutoRun=yes\r\n", 1000, true},
        {"[Setting]\r\nTimeExe=abc\r\n", 1000, true},
        {"[SETTING]\r\nTimeExe=250\r\nINAUTORUN=0\r\n", 250, false},
        {"[setting]\r\nTimeExe=-5\r\n", -5, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeSettings(c.text);
        // Seeds a stale autorun entry, so the count check shows start-up keeping an entry when
        // autorun is on and deleting it when off.
        desktop.runValues["ZOveVodiz"] = "old";
        // A fresh application for each row, so nothing read in one row carries into the next.
        KeyboardApplication fresh;
        fresh.services = app.services;
        fresh.initialise(&picture, 681, 201);
        EXPECT_EQ(fresh.keyboard->holdTime, c.holdTime);
        EXPECT_EQ(fresh.inAutoRun, c.inAutoRun);
        EXPECT_EQ(desktop.runValues.count("ZOveVodiz"), c.inAutoRun ? 1u : 0u);
    }
}

TEST_F(ApplicationTest, ASavedPositionOutOfTheWorkAreaIsPulledBackIntoIt) {
    window.workArea = {-1280, 0, 0, 1024}; // the monitor left of the main one
    struct Case {
        Point saved, shown;
    };
    // The window is 681 by 254, as askedNear shows, and the work area spans x -1280..0 and y
    // 0..1024. (-5000,-300) is pulled to the left and top edges. (-100,900) would end at x 581 and
    // y 1154, so it moves to x = 0 - 681 = -681 and y = 1024 - 254 = 770. (300,500) moves only in
    // x.
    for (const Case& c : {Case{{-1000, 100}, {-1000, 100}}, Case{{-5000, -300}, {-1280, 0}},
                          Case{{-100, 900}, {-681, 770}}, Case{{300, 500}, {-681, 500}}}) {
        SCOPED_TRACE(testing::Message() << c.saved.x << "," << c.saved.y);
        writeSettings("[Position]\r\nx=" + std::to_string(c.saved.x) + "\r\ny=" + std::to_string(c.saved.y) +
                      "\r\n");
        start();
        // The window asks for the work area near the saved rectangle, not near where it ends up.
        EXPECT_EQ(window.askedNear, (Rect{c.saved.x, c.saved.y, c.saved.x + 681, c.saved.y + 254}));
        EXPECT_EQ(window.at, c.shown);
    }
    // Larger than the work area: its top-left corner stays in it.
    window.workArea = {0, 0, 640, 200};
    // With a 640 by 200 area both the right and bottom edges overflow, and the expected 0,0 shows
    // the left and top edges win.
    writeSettings("[Position]\r\nx=100\r\ny=100\r\n");
    start();
    EXPECT_EQ(window.at, (Point{0, 0}));
}

TEST_F(ApplicationTest, SaveWritesTheApplicationKeysAndLeavesOtherSectionsAlone) {
    writeSettings("; mine\r\n[Foreign]\r\na=1\r\n[Key20]\r\nFileExeName=C:\\x.exe\r\n");
    start();
    window.at = {10, -20};
    ASSERT_TRUE(app.saveSettings());
    const std::string text = settingsText();
    // rfind from position 0 tests that the text begins with the original bytes. The comment, the
    // foreign section and the existing key section stay untouched at the front.
    EXPECT_EQ(text.rfind("; mine\r\n[Foreign]\r\na=1\r\n[Key20]\r\nFileExeName=C:\\x.exe\r\n", 0), 0u)
        << text;
    // Mask is written as the full path under the program folder, followed by SkinName.
    EXPECT_NE(text.find("[Position]\r\nx=10\r\ny=-20\r\nMask=" + programDir() +
                        "Skin/WoodEN.jpg\r\n"
                        "SkinName=Default\r\n"),
              std::string::npos)
        << text;
    // The settings are written in this fixed order; BackgroundColorLabel 16777215 is the default
    // 0xFFFFFF in decimal.
    EXPECT_NE(text.find("[Setting]\r\nhiddenFromTaskBar=1\r\nhiddenWhereNotAct=1\r\ninAutoRun=1\r\n"
                        "ShowMenuPanel=1\r\nTimeExe=1000\r\nCountSkin=0\r\nVisibleToolBar=1\r\n"
                        "ColorLabel=0\r\nBackgroundColorLabel=16777215\r\nLanguage=ru\r\n"),
              std::string::npos)
        << text;
}

// While busy is set, shutdownSave writes nothing. After a real start, one call saves the keys and
// position, drops the keyboard and sets busy. A second call then writes nothing, even with the
// file gone.
TEST_F(ApplicationTest, ShutdownSaveRunsOnceAndNeverDuringStartUp) {
    app.busy = true;
    app.shutdownSave();
    EXPECT_FALSE(fs::exists(folder / "setting.ini"));
    app.busy = false;
    start();
    shell.files.insert("C:\\p.exe");
    app.keyboard->keys[57]->bind("C:\\p.exe", "");
    app.shutdownSave();
    EXPECT_EQ(app.keyboard, nullptr);
    EXPECT_TRUE(app.busy);
    const std::string text = settingsText();
    EXPECT_NE(text.find("[Key57]"), std::string::npos);
    EXPECT_NE(text.find("[Position]"), std::string::npos);
    fs::remove(folder / "setting.ini");
    app.shutdownSave();
    EXPECT_FALSE(fs::exists(folder / "setting.ini"));
}

// A hidden toolbar takes 36 pixels off the 254-pixel height. Saving and applying twice more must
// not take them off again.
TEST_F(ApplicationTest, AHiddenToolBarShrinksTheWindowOnce) {
    writeSettings("[Setting]\r\nVisibleToolBar=0\r\n");
    start();
    EXPECT_EQ(window.size.height, 254 - 36);
    app.saveSettings();
    app.applySettings();
    app.applySettings();
    EXPECT_EQ(window.size.height, 254 - 36);
}

TEST_F(ApplicationTest, RefusedAutorunValueTurnsAutorunOff) {
    desktop.nextWrite = DesktopSession::AutorunWrite::refused;
    // Calls initialise directly, because start() would clear the refusal message this test reads.
    app.initialise(&picture, 681, 201);
    EXPECT_FALSE(app.inAutoRun);
    EXPECT_EQ(dialogs.messages.at(0), "Program can not added to autorun"); // before the skin loads

    // An autorun key that cannot be opened leaves autorun on and shows nothing, unlike a refused
    // write.
    desktop.nextWrite = DesktopSession::AutorunWrite::keyUnavailable;
    app.inAutoRun = true;
    dialogs.messages.clear();
    app.applySettings();
    EXPECT_TRUE(app.inAutoRun);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ApplicationTest, ReadOnlySettingsFileIsReportedAndKeptWhole) {
    writeSettings("[Position]\r\nx=5\r\n");
    start();
    // Owner read only, so the save fails. saveSettings must report it once and leave the bytes as
    // they were.
    fs::permissions(folder / "setting.ini", fs::perms::owner_read);
    EXPECT_FALSE(app.saveSettings());
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{"Unable to write to " + programDir() + "setting.ini"}));
    EXPECT_EQ(settingsText(), "[Position]\r\nx=5\r\n");
    // Write permission is given back before TearDown removes the folder.
    fs::permissions(folder / "setting.ini", fs::perms::owner_all);
}

TEST(RelativeToProgram, FollowsTheDriveAndTheSharedFolders) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Prog\\Skin\\Wood.jpg", "Skin\\Wood.jpg"},
        {"c:\\prog\\skin\\Wood.jpg", "skin\\Wood.jpg"},
        {"C:\\Pics\\a.jpg", "..\\Pics\\a.jpg"},
        {"C:\\a.jpg", "..\\a.jpg"},
        {"D:\\a.jpg", "D:\\a.jpg"},
        {"Skin\\Wood.jpg", "Skin\\Wood.jpg"},
        {"\\\\srv\\share\\a.jpg", "\\\\srv\\share\\a.jpg"},
        {"", ""},
    };
    for (auto [path, relative] : cases)
        EXPECT_EQ(relativeToProgram(path, "C:\\Prog\\"), relative) << path;
    EXPECT_EQ(relativeToProgram("\\\\srv\\share\\Prog\\Skin\\a.jpg", "\\\\SRV\\Share\\Prog\\"),
              "Skin\\a.jpg");
    EXPECT_EQ(relativeToProgram("C:\\Prog\\Sub\\b.jpg", "C:\\Prog\\Other\\"), "..\\Sub\\b.jpg");
}

TEST_F(ApplicationTest, CatalogueMergesTheSettingsFileAndTheDescriptionFiles) {
    // The settings file lists three skins. They come first and as written, the repeated Wood
    // included, and the untitled Skin_3 reads as NoName.
    writeSettings("[Setting]\r\nCountSkin=3\r\n[Skin_1]\r\nTitle=Wood\r\nFileName=Skin\\WoodEN.jpg\r\n"
                  "[Skin_2]\r\nTitle=Wood\r\nFileName=Skin\\WoodEN.jpg\r\n[Skin_3]\r\nFileName=x.jpg\r\n");
    std::ofstream(folder / "Skin" / "skinsB.ini", std::ios::binary)
        << "[Main]\r\nCountSkin=3\r\n[Skin_1]\r\nTitle=Snow\r\nFileName=Skin\\SnowB.jpg\r\n"
           "[Skin_2]\r\nTitle=Other wood\r\nFileName=skin\\woodEN.JPG\r\n"
           "[Skin_3]\r\nTitle=Graphite\r\nFileName=Skin\\GraphiteEN.jpg\r\n";
    std::ofstream(folder / "Skin" / "SkinsA.ini", std::ios::binary)
        << "[Main]\r\nCountSkin=2\r\n[Skin_1]\r\nTitle=SNOW\r\nFileName=Skin\\SnowA.jpg\r\n"
           "[Skin_2]\r\nTitle=Dark\r\n";
    std::ofstream(folder / "Skin" / "Skins huge.ini", std::ios::binary)
        << "[Main]\r\nCountSkin=2000000000\r\n";
    std::ofstream(folder / "Skin" / "Other.ini", std::ios::binary)
        << "[Main]\r\nCountSkin=1\r\n[Skin_1]\r\nTitle=Never\r\n";
    start();
    // The description files add SNOW and Dark from SkinsA.ini and Graphite from skinsB.ini. Snow
    // is left out after SNOW, and Other wood is left out, its file differing from Skin\WoodEN.jpg
    // only in case. Other.ini adds nothing, and a missing FileName reads as empty.
    EXPECT_EQ(app.skinTitles,
              (std::vector<std::string>{"Wood", "Wood", "NoName", "SNOW", "Dark", "Graphite"}));
    EXPECT_EQ(app.skinFiles, (std::vector<std::string>{"Skin\\WoodEN.jpg", "Skin\\WoodEN.jpg", "x.jpg",
                                                       "Skin\\SnowA.jpg", "", "Skin\\GraphiteEN.jpg"}));
    // "Skins huge.ini" claims two billion skins; read up to the bound, each is a "NoName" already known.
    app.saveSettings();
    // A second application started after the save must read back the same catalogue, so the merged
    // list survives a round trip through setting.ini.
    KeyboardApplication again;
    again.services = app.services;
    again.initialise(&picture, 681, 201);
    EXPECT_EQ(again.skinTitles, app.skinTitles);
    EXPECT_EQ(again.skinFiles, app.skinFiles);
}

// The language is read leniently, applied to every window only when it changes, and kept.
TEST_F(ApplicationTest, LanguageSettingIsReadAppliedAndWritten) {
    const struct {
        const char* settings;
        Language expected;
    } cases[] = {
        {"", Language::russian},
        {"[Setting]\r\nLanguage=en\r\n", Language::english},
        {"[Setting]\r\nLanguage=EN\r\n", Language::english},
        {"[setting]\r\nlanguage=En\r\n", Language::english},
        {"[Setting]\r\nLanguage=ru\r\n", Language::russian},
        {"[Setting]\r\nLanguage=de\r\n", Language::russian},
        {"[Setting]\r\nLanguage=english\r\n", Language::russian},
        {"[Setting]\r\nLanguage=\r\n", Language::russian},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        // The language is process-wide state, so every row and the end of the test put it back to
        // Russian.
        setLanguage(Language::russian);
        window.textsShown = 0;
        writeSettings(c.settings);
        start();
        EXPECT_EQ(app.language, c.expected);
        EXPECT_EQ(currentLanguage(), c.expected);
        // Russian is what the windows are made in: only a change is shown again.
        EXPECT_EQ(window.textsShown, c.expected == Language::english ? 1 : 0);
        // Applying settings again with the language unchanged must not show the texts once more.
        app.applySettings();
        EXPECT_EQ(window.textsShown, c.expected == Language::english ? 1 : 0);
        // shutdownSave writes en for English and ru for every other row, the empty file included.
        app.shutdownSave();
        EXPECT_EQ(IniFile((folder / "setting.ini").string()).readString("Setting", "Language", ""),
                  c.expected == Language::english ? "en" : "ru");
    }
    setLanguage(Language::russian);
}
