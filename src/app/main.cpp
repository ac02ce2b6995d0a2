#include "app/keyboard_application.h"
#include "forms/about_form.h"
#include "forms/folder_chooser.h"
#include "forms/key_settings_form.h"
#include "forms/main_form.h"
#include "forms/settings_form.h"
#include "forms/skin_preview_form.h"
#include "platform/win32/message_dialogs.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/tick_clock.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_shell.h"

#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> commandLineArguments() {
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> result(arguments, arguments + (arguments ? count : 0));
    LocalFree(arguments);
    return result;
}

int runMessageLoop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    Win32Desktop desktop;
    SingleInstance instance(desktop.applicationWindow(), commandLineArguments());
    if (!instance.isFirst()) return 0;
    instance.mark();

    Win32Shell shell;
    Win32Dialogs dialogs;
    Win32Clock clock;
    KeyboardApplication application;
    desktop.setToolWindowStyle();
    TForm1 form(application, shell, desktop.applicationWindow());
    application.services = {&form, &desktop, {&shell, &dialogs, &clock, &form, &form, &form}};
    shell.setOwner(desktop.applicationWindow());
    dialogs.setOwner(desktop.applicationWindow());
    if (!form.create()) return 0;
    dialogs.setOwner(form.handle());
    // The dialogs after the main window, each made once and shown again and again.
    TForm2 Form2(application);
    if (!Form2.create(desktop.applicationWindow())) return 0;
    form.dialogs.settings = [&Form2] {
        Form2.prepare();
        Form2.showModal();
    };
    TAboutFrm AboutFrm(form.handle());
    if (!AboutFrm.create(desktop.applicationWindow())) return 0;
    form.dialogs.about = [&AboutFrm] {
        AboutFrm.selectInformationPanel();
        AboutFrm.showModal();
    };
    TForm4 Form4(application, shell);
    TShowSkinForm ShowSkinForm;
    TdirDialog dirDialog(shell);
    if (!Form4.create(desktop.applicationWindow()) || !ShowSkinForm.create(desktop.applicationWindow()) ||
        !dirDialog.create(desktop.applicationWindow()))
        return 0;
    // A picture that cannot be shown throws before the window shows: the settings dialog reports it.
    Form2.previewSkin = [&ShowSkinForm](const std::string& picture) {
        ShowSkinForm.showPicture(picture);
        ShowSkinForm.showModal();
    };
    const auto chooseFolder = [&dirDialog](const std::optional<std::string>& start) {
        return dirDialog.choose(start);
    };
    form.dialogs.folder = chooseFolder;
    Form4.chooseFolder = chooseFolder;
    form.dialogs.keySettings = [&Form4](int keyIndex) {
        Form4.fillFromKey(keyIndex);
        Form4.showModal();
    };

    ShowWindow(form.handle(), SW_SHOWNORMAL);
    SetForegroundWindow(form.handle());
    runMessageLoop();
    instance.unmark();
    form.destroy();
    return 0;
}
