/*
 * Tests of the settings dialog's logic, run against a KeyboardApplication wired to fakes:
 * prepareSettingsDialog reads the application's state into a fill, and saveSettingsDialog applies
 * a choice, writes setting.ini and reports through the fake dialogs. skinPictureOf and addSkin,
 * which manage the skin catalogue, are also covered. Each test gets a fresh temp program folder
 * holding a 900 x 300 skin, and the application is initialised on a 681 x 201 canvas before the
 * test body runs. unchanged() echoes the current fill as a choice, so a test alters only the
 * fields it is about and the rest saves as it was.
 */
#include "app/settings_dialog.h"
#include "app_fakes.h"
#include "fake_shell.h"
#include "picture_files.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Indexes for key(); binding these three makes boundKeys 3, which the first test uses to tell a
// count of keys from a sum of their codes.
constexpr int F1 = 1, leftShift = 57, rightShift = 68;

// A started application in a program folder of its own, with a second skin of 300 pixels.
class SettingsDialogTest : public ::testing::Test {
  protected:
    // Member initialisers run before SetUp, so the folder already exists when SetUp creates Skin
    // inside it and points the program path there.
    fs::path folder = freshTestFolder("settings");
    FakeShell shell;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeMainWindow window;
    FakeDesktop desktop;
    MemoryCanvas picture{{681, 201}};
    KeyboardApplication app;
    std::string tallSkin;

    void SetUp() override {
        fs::create_directories(folder / "Skin");
        desktop.program = (folder / "Marlowin.exe").string();
        app.services = {&window, &desktop, {&shell, &dialogs, &clock, nullptr, nullptr}};
        tallSkin = (folder / "Skin" / "Tall.bmp").string();
        // A 24-bit bottom-up BMP 300 pixels high: choosing it as the picture gives the rebuilt
        // keyboard a skinHeight of 300 rather than the canvas's 201.
        writeFile(tallSkin, makeBmp(Bitmap(900, 300), 24, false));
        shell.files = {tallSkin, "C:\\a.exe"};
        shell.icons = {"C:\\a.exe|0"};
        // The services are assigned before initialise, so initialise works against these fakes.
        app.initialise(&picture, 681, 201);
        // Messages are cleared so each test sees only those its own calls produce.
        dialogs.messages.clear();
    }
    void TearDown() override { fs::remove_all(folder); }

    // index must lie within keys; the element is dereferenced without a check.
    HotKey& key(int index) { return *app.keyboard->keys[std::size_t(index)]; }
    // A new IniFile on each call, so reads see what the last save wrote.
    IniFile settingsFile() const { return IniFile((folder / "setting.ini").string()); }
    // What "Сохранить" gets when the user changed nothing.
    SettingsDialogChoice unchanged() const {
        // Every value the user can see is copied from the fill, so saving this choice changes
        // nothing unless the test edits it; the remaining false and empty fields keep keys and
        // skin title as they are.
        const SettingsDialogFill fill = prepareSettingsDialog(app);
        return {false,          fill.autorun,   fill.hideWhenInactive, fill.holdTime,
                fill.textColor, fill.backColor, fill.picturePath,      "",
                fill.language};
    }
};

TEST_F(SettingsDialogTest, TheDialogOpensWithTheSettingsAsTheyAre) {
    app.programDir = "C:\\Prog\\";
    app.skinTitles = {"Снег", "Дерево"};
    app.skinFiles = {"skin\\snow.jpg", "skin\\wood.jpg"};
    app.inAutoRun = false;
    app.hiddenWhereNotAct = true;
    app.keyboard->labelColor = 0x0000FF;
    app.keyboard->labelBackColor = 0x00FF00;
    for (int i : {F1, leftShift, rightShift})
        key(i).bind("C:\\a.exe", "C:\\a.exe");
    struct Case {
        std::string mask;
        int holdTime;
        int selected;
        int shownHoldTime;
    };
    // The mask is matched against programDir plus each catalogue entry, ignoring case and treating
    // / like \: Wood.jpg selects entry 1, while another name or another drive selects -1. holdTime
    // is shown clamped to 0..10000: 20000 shows 10000, -5 shows 0.
    for (const Case& c :
         {Case{"C:\\Prog\\Skin\\Wood.jpg", 500, 1, 500}, Case{"C:\\Prog\\Skin\\Other.jpg", 20000, -1, 10000},
          Case{"D:\\Skin\\wood.jpg", -5, -1, 0}, Case{"C:\\Prog\\Skin/Wood.jpg", 1000, 1, 1000}}) {
        SCOPED_TRACE(c.mask);
        app.mask = c.mask;
        app.keyboard->holdTime = c.holdTime;
        const SettingsDialogFill fill = prepareSettingsDialog(app);
        EXPECT_FALSE(fill.autorun);
        EXPECT_TRUE(fill.hideWhenInactive);
        EXPECT_EQ(fill.picturePath, c.mask);
        EXPECT_EQ(fill.boundKeys, 3) << "keys count, not codes";
        EXPECT_EQ(fill.holdTime, c.shownHoldTime);
        EXPECT_EQ(fill.textColor, 0x0000FFu);
        EXPECT_EQ(fill.backColor, 0x00FF00u);
        EXPECT_EQ(fill.skinTitles, app.skinTitles);
        EXPECT_EQ(fill.selectedSkin, c.selected);
    }
}

TEST_F(SettingsDialogTest, SaveWithTheSamePictureKeepsTheSkinAndItsName) {
    // Captured before saving, so identity, not just equal contents, shows that the keyboard was
    // kept.
    const Clavant* keyboard = app.keyboard.get();
    const HotKey* firstKey = keyboard->keys[0].get();
    const std::string skinName = app.skinName;
    SettingsDialogChoice choice = unchanged();
    choice.autorun = true;
    choice.hideWhenInactive = false;
    choice.holdTime = 2500;
    choice.textColor = 0x123456;
    choice.backColor = 0x654321;
    choice.skinTitle = "Другой"; // picked in the list, then the picture in use chosen again
    ASSERT_TRUE(saveSettingsDialog(app, choice));
    EXPECT_EQ(app.keyboard->keys[0].get(), firstKey) << "the keyboard was rebuilt";
    EXPECT_EQ(app.skinName, skinName);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(app.keyboard->holdTime, 2500);
    // progressMax follows the hold time only when the choice is applied to the running window, not
    // just stored.
    EXPECT_EQ(window.progressMax, 2500) << "not applied";
    EXPECT_EQ(desktop.runValues.count("ZOveVodiz"), 1u);
    const IniFile file = settingsFile();
    EXPECT_EQ(file.readInteger("Setting", "TimeExe", 0), 2500);
    EXPECT_EQ(file.readInteger("Setting", "ColorLabel", 0), 0x123456);
    EXPECT_EQ(file.readInteger("Setting", "BackgroundColorLabel", 0), 0x654321);
    EXPECT_FALSE(file.readBool("Setting", "hiddenWhereNotAct", true));

    // A second save with autorun unticked must remove the run value the first save added.
    choice.autorun = false;
    ASSERT_TRUE(saveSettingsDialog(app, choice));
    EXPECT_EQ(desktop.runValues.count("ZOveVodiz"), 0u)
        << "unticked autorun leaves the value in the registry";
}

TEST_F(SettingsDialogTest, AnotherPictureRebuildsTheKeyboardOnItEvenWhenItIsMissing) {
    struct Case {
        std::string picture;
        int skinHeight;
        std::string firstMessage;
    };
    // A file that does not exist, with a Cyrillic name to exercise non-ASCII paths.
    const std::string missing = (folder / "Skin" / "Нет.jpg").string();
    // With the missing picture the keyboard falls back to the canvas height of 201 and reports the
    // missing file first; the mask, name and ini entry still take the chosen path.
    for (const Case& c : {Case{tallSkin, 300, ""}, Case{missing, 201, "Файл " + missing + " не найден!!!"}}) {
        SCOPED_TRACE(c.picture);
        // Cleared per case, so the expected first message is this case's own.
        dialogs.messages.clear();
        SettingsDialogChoice choice = unchanged();
        choice.picturePath = c.picture;
        choice.skinTitle = "Высокий";
        ASSERT_TRUE(saveSettingsDialog(app, choice));
        EXPECT_EQ(app.mask, c.picture);
        EXPECT_EQ(app.skinName, "Высокий");
        EXPECT_EQ(app.keyboard->skinHeight, c.skinHeight);
        EXPECT_EQ(dialogs.messages.empty() ? "" : dialogs.messages.front(), c.firstMessage);
        EXPECT_EQ(settingsFile().readString("Position", "Mask", ""), c.picture);
    }
}

// The keys are bound and written to setting.ini on each pass, so the second pass, which also
// changes the skin, checks that the rebuild does not bring the bindings back from the file.
TEST_F(SettingsDialogTest, DeletingAllKeysReachesFileAndScreenAtOnceEvenWithAnotherSkin) {
    for (const bool otherSkin : {false, true}) {
        SCOPED_TRACE(otherSkin);
        for (int i : {F1, leftShift, rightShift})
            key(i).bind("C:\\a.exe", "C:\\a.exe");
        app.keyboard->saveBindings();
        ASSERT_EQ(settingsFile().readString("Key1", "FileExeName", ""), "C:\\a.exe");
        // Cleared so the redraw check below counts only drawing done by the save.
        picture.calls.clear();

        SettingsDialogChoice choice = unchanged();
        choice.deleteAllKeys = true;
        if (otherSkin) choice.picturePath = tallSkin;
        ASSERT_TRUE(saveSettingsDialog(app, choice));
        for (int i : {F1, leftShift, rightShift})
            EXPECT_EQ(key(i).target, "") << "key " << i << " came back";
        for (int i : {F1, leftShift, rightShift})
            EXPECT_EQ(settingsFile().readString("Key" + std::to_string(i), "FileExeName", "none"), "none");
        EXPECT_FALSE(picture.calls.empty()) << "the keyboard was not redrawn";
    }
}

TEST_F(SettingsDialogTest, AFailedWriteIsReportedAndTheSettingsAreNotApplied) {
    // The file must exist before it can be made read-only.
    ASSERT_TRUE(app.saveSettings());
    fs::permissions(folder / "setting.ini", fs::perms::owner_read);
    SettingsDialogChoice choice = unchanged();
    choice.holdTime = 4000;
    EXPECT_FALSE(saveSettingsDialog(app, choice));
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{"Unable to write to " + app.programDir + "setting.ini"}));
    EXPECT_NE(window.progressMax, 4000);
    // Write permission is restored for the folder's removal in TearDown.
    fs::permissions(folder / "setting.ini", fs::perms::owner_all);
}

TEST_F(SettingsDialogTest, CatalogueEntriesGiveTheirPictures) {
    app.programDir = "C:\\Prog\\";
    // Relative, drive-absolute, network and parent-relative entries: only relative ones, the
    // parent-relative one included, are joined to programDir, with ".." left unresolved; indexes
    // outside the list give "".
    app.skinFiles = {"Skin\\Wood.jpg", "D:\\Pics\\a.jpg", "\\\\srv\\share\\b.jpg", "..\\Pics\\c.jpg"};
    EXPECT_EQ(skinPictureOf(app, 0), "C:\\Prog\\Skin\\Wood.jpg");
    EXPECT_EQ(skinPictureOf(app, 1), "D:\\Pics\\a.jpg");
    EXPECT_EQ(skinPictureOf(app, 2), "\\\\srv\\share\\b.jpg");
    EXPECT_EQ(skinPictureOf(app, 3), "C:\\Prog\\..\\Pics\\c.jpg");
    EXPECT_EQ(skinPictureOf(app, 4), "");
    EXPECT_EQ(skinPictureOf(app, -1), "");
}

TEST_F(SettingsDialogTest, ASkinIsAddedOnceByPictureAndByTitle) {
    app.programDir = "C:\\Prog\\";
    app.skinTitles = {"Дерево"};
    app.skinFiles = {"Skin\\Wood.jpg"};
    struct Case {
        std::string picture, title;
        bool added;
    };
    // Duplicates are refused by picture, comparing paths without regard to case, and by title,
    // also without regard to case, Cyrillic included. The first No_name is added, the second
    // refused by its title; added pictures are stored relative to programDir, so C:\Pics\y.jpg
    // becomes ..\Pics\y.jpg.
    for (const Case& c :
         {Case{"C:\\Prog\\Skin\\Snow.jpg", "Снег", true}, Case{"c:\\prog\\skin\\wood.JPG", "Новый", false},
          Case{"C:\\Pics\\x.jpg", "ДЕРЕВО", false}, Case{"C:\\Pics\\y.jpg", "No_name", true},
          Case{"C:\\Pics\\z.jpg", "No_name", false}}) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(addSkin(app, c.picture, c.title), c.added);
    }
    EXPECT_EQ(app.skinTitles, (std::vector<std::string>{"Дерево", "Снег", "No_name"}));
    EXPECT_EQ(app.skinFiles,
              (std::vector<std::string>{"Skin\\Wood.jpg", "Skin\\Snow.jpg", "..\\Pics\\y.jpg"}));
}

} // namespace

TEST_F(SettingsDialogTest, SavingAnotherLanguageSwitchesEveryWindowAtOnceAndKeepsIt) {
    // The language starts as Russian in this process.
    EXPECT_EQ(prepareSettingsDialog(app).language, Language::russian);
    SettingsDialogChoice choice = unchanged();
    choice.language = Language::english;
    ASSERT_TRUE(saveSettingsDialog(app, choice));
    EXPECT_EQ(currentLanguage(), Language::english);
    // textsShown counts how often the window redrew its texts.
    EXPECT_EQ(window.textsShown, 1);
    EXPECT_EQ(settingsFile().readString("Setting", "Language", ""), "en");
    EXPECT_EQ(prepareSettingsDialog(app).language, Language::english);

    ASSERT_TRUE(saveSettingsDialog(app, unchanged()));
    EXPECT_EQ(window.textsShown, 1) << "an unchanged language redraws no texts";
    choice.language = Language::russian;
    // Switching back leaves the process-wide language Russian, as it was when the test began.
    ASSERT_TRUE(saveSettingsDialog(app, choice));
    EXPECT_EQ(currentLanguage(), Language::russian);
    EXPECT_EQ(window.textsShown, 2);
    EXPECT_EQ(settingsFile().readString("Setting", "Language", ""), "ru");
}
