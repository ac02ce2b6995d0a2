// The settings dialog over a started application in a scratch program folder.
#include "app_fakes.h"
#include "fake_shell.h"
#include "modal_driver.h"
#include "picture_files.h"
#include "temp_folder.h"

#include "forms/settings_form.h"
#include "platform/ini_file.h"
#include "platform/win32/dib_canvas.h"
#include "platform/win32/win32_shell.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Indexes into the keyboard's key list for the three keys SetUp binds.
constexpr int F1 = 1, leftShift = 57, rightShift = 68;

class SettingsForm : public ::testing::Test {
  protected:
    // Two skins 201 and 300 pixels high are listed in Skins.ini, and setting.ini selects Wood with
    // a hold time of 300. The three keys are bound before the form is created, which is why Label5
    // shows "3".
    void SetUp() override {
        fs::create_directories(folder.path() / "Skin");
        writeSkin("Skin\\Wood.bmp", 201);
        writeSkin("Skin\\Tall.bmp", 300);
        folder.write("Skin\\Skins.ini",
                     "[Main]\r\nCountSkin=2\r\n[Skin_1]\r\nTitle=Дерево\r\nFileName=Skin\\Wood.bmp\r\n"
                     "[Skin_2]\r\nTitle=Высокий\r\nFileName=Skin\\Tall.bmp\r\n");
        folder.write("setting.ini",
                     "[Position]\r\nMask=" + folder.file("Skin\\Wood.bmp") +
                         "\r\n[Setting]\r\nTimeExe=300\r\ninAutoRun=0\r\nhiddenWhereNotAct=1\r\n"
                         "ColorLabel=255\r\nBackgroundColorLabel=65280\r\n");
        desktop.program = folder.file("Marlowin.exe");
        application.services = {&window, &desktop, {&shell, &dialogs, &clock, nullptr, nullptr, nullptr}};
        application.initialise(&canvas, 681, 201);
        for (int i : {F1, leftShift, rightShift})
            key(i).bind(desktop.program, desktop.program);
        ASSERT_TRUE(Form2.create(app));
    }

    void writeSkin(const char* name, int height) {
        // The picture is three times as wide as it is high: 201 gives 603x201 and 300 gives
        // 900x300, the preview sizes the tests expect.
        const auto bytes = makeBmp(Bitmap(height * 3, height), 24, false);
        folder.write(name, std::string(bytes.begin(), bytes.end()));
    }
    HotKey& key(int index) { return *application.keyboard->keys[std::size_t(index)]; }
    // Shows the dialog as the main window does, filled first; act runs while it shows.
    void showPrepared(std::function<void()> act) {
        // The form is filled before the modal loop starts. The queued action then runs inside
        // showModal's loop, and closes the form if act left it open, so showModal always returns.
        Form2.prepare();
        runSoon([this, act = std::move(act)] {
            act();
            if (Form2.isShowing()) Form2.close();
        });
        Form2.showModal();
    }
    static void click(const win32::Control& button) { SendMessageW(button.window(), BM_CLICK, 0, 0); }
    void choose(int entry) {
        Form2.ComboBox1.select(entry);
        // Sends the notification a user's choice would send, so the form reacts to the new entry
        // as it would on a real selection.
        SendMessageW(Form2.handle(), WM_COMMAND,
                     MAKEWPARAM(GetDlgCtrlID(Form2.ComboBox1.window()), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(Form2.ComboBox1.window()));
    }
    IniFile settingsFile() const { return IniFile(folder.file("setting.ini")); }

    struct ApplicationWindow {
        // A hidden tool popup that owns the dialog. It is declared before app, so its handle
        // exists when app is initialised.
        HWND handle = CreateWindowExW(WS_EX_TOOLWINDOW, L"STATIC", L"app", WS_POPUP, 0, 0, 0, 0, nullptr,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
        ~ApplicationWindow() { DestroyWindow(handle); }
    } appWindow;
    HWND app = appWindow.handle;
    TempFolder folder;
    Win32Shell shell;
    FakeDialogs dialogs;
    FakeClock clock;
    FakeMainWindow window;
    FakeDesktop desktop;
    DibCanvas canvas{{681, 201}};
    KeyboardApplication application;
    TForm2 Form2{application};
};

TEST_F(SettingsForm, OpensWithTheSettingsOfTheFile) {
    Form2.prepare();
    // inAutoRun=0 leaves CheckBox1 clear, and hiddenWhereNotAct=1 sets CheckBox2.
    EXPECT_FALSE(Form2.CheckBox1.checked());
    EXPECT_TRUE(Form2.CheckBox2.checked());
    EXPECT_EQ(Form2.Edit1.value(), folder.file("Skin\\Wood.bmp"));
    EXPECT_EQ(Form2.SpinEdit1.value(), 300);
    EXPECT_EQ(Form2.Label5.text(), L"3");
    EXPECT_EQ(Form2.ComboBox1.count(), 2);
    EXPECT_EQ(Form2.ComboBox1.selectedText(), "Дерево");
    EXPECT_EQ(Form2.Image2.pictureSize(), (Size{603, 201})) << "the picture in use is previewed";
    RECT windowsKey;
    GetClientRect(Form2.Image1.window(), &windowsKey);
    const int keySize = application.keyboard->keyWidth;
    EXPECT_EQ((Size{windowsKey.right, windowsKey.bottom}), (Size{keySize, keySize}));
    EXPECT_EQ(Form2.Image1.pictureSize(), (Size{key(70).width, key(70).height}));
    EXPECT_EQ(Form2.hints().textOf(Form2.handle(), Form2.CheckBox1.window()),
              L"Приложение запускается когда загружется операционная система");
}

// Chooses Tall, sets a hold time of 700, clears CheckBox2 with a click and saves with BitBtn4. The
// keyboard, skin name, setting.ini and the main window's progress bar must all follow.
TEST_F(SettingsForm, AnEntryChosenAndSavedRebuildsTheKeyboardOnItsPicture) {
    showPrepared([&] {
        choose(1);
        EXPECT_EQ(Form2.Edit1.value(), folder.file("Skin\\Tall.bmp"));
        EXPECT_EQ(Form2.Image2.pictureSize(), (Size{900, 300}));
        Form2.SpinEdit1.setValue(700);
        click(Form2.CheckBox2);
        click(Form2.BitBtn4);
    });
    EXPECT_FALSE(IsWindowVisible(Form2.handle()));
    EXPECT_EQ(application.keyboard->skinHeight, 300);
    EXPECT_EQ(application.skinName, "Высокий");
    EXPECT_FALSE(application.hiddenWhereNotAct);
    const IniFile file = settingsFile();
    EXPECT_EQ(file.readString("Position", "Mask", ""), folder.file("Skin\\Tall.bmp"));
    EXPECT_EQ(file.readInteger("Setting", "TimeExe", 0), 700);
    EXPECT_EQ(window.progressMax, 700);
}

// BitBtn5 deletes every key, yet closing with BitBtn3 keeps the keys and the hold time of 300.
// Only deleting followed by BitBtn4 clears the bindings.
TEST_F(SettingsForm, ClosingDiscardsAndDeletingAllKeysWaitsForSave) {
    showPrepared([&] {
        click(Form2.BitBtn5);
        EXPECT_EQ(Form2.Label5.text(), L"0");
        Form2.SpinEdit1.setValue(5000);
        click(Form2.BitBtn3);
    });
    EXPECT_EQ(key(F1).target, desktop.program) << "closing deleted the keys";
    EXPECT_EQ(application.keyboard->holdTime, 300);

    showPrepared([&] {
        EXPECT_EQ(Form2.Label5.text(), L"3");
        click(Form2.BitBtn5);
        click(Form2.BitBtn4);
    });
    for (int i : {F1, leftShift, rightShift})
        EXPECT_EQ(key(i).target, "");
    // The default "none" comes back, so no Key1 section is left in the file.
    EXPECT_EQ(settingsFile().readString("Key1", "FileExeName", "none"), "none");
}

// A missing picture is still stored as the mask, but a message names it and the keyboard keeps the
// 201-pixel height.
TEST_F(SettingsForm, AMissingPictureIsReportedAndTheBuiltInSkinServes) {
    const std::string missing = folder.file("Skin\\Нет.bmp");
    showPrepared([&] {
        Form2.Edit1.setValue(missing);
        click(Form2.BitBtn4);
    });
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.front(), "Файл " + missing + " не найден!!!");
    EXPECT_EQ(application.mask, missing);
    EXPECT_EQ(application.keyboard->skinHeight, 201);
}

} // namespace
