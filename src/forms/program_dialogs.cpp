/*
 * Fills the main window's dialog commands with lambdas that make each dialog at its first use
 * through ready() and then fill and show it modally. The constructor only builds the dialog
 * objects and keeps the references. Until connect() runs, every command stays unset and does
 * nothing. One folder-choosing lambda serves both the main window and Form4, so both open the same
 * dirDialog.
 */
#include "forms/program_dialogs.h"

ProgramDialogs::ProgramDialogs(KeyboardApplication& application, Shell& shell, HWND applicationWindow,
                               TForm1& mainForm)
    : Form2(application), AboutFrm(mainForm.handle()), Form4(application, shell), dirDialog(shell),
      applicationWindow_(applicationWindow), mainForm_(mainForm) {}

void ProgramDialogs::connect() {
    TForm1::Dialogs& commands = mainForm_.dialogs;
    commands.settings = [this] {
        if (!ready(Form2)) return;
        Form2.prepare();
        Form2.showModal();
    };
    commands.showTexts = [this] {
        // Dialogs without a handle have never been made and are skipped, so a change of language
        // never creates a window.
        for (win32::Form* form :
             std::initializer_list<win32::Form*>{&Form2, &AboutFrm, &Form4, &ShowSkinForm, &dirDialog})
            if (form->handle()) form->showTexts();
    };
    commands.about = [this] {
        if (!ready(AboutFrm)) return;
        AboutFrm.selectInformationPanel();
        AboutFrm.showModal();
    };
    const auto chooseFolder = [this](const std::optional<std::string>& start) -> std::optional<std::string> {
        if (!ready(dirDialog)) return std::nullopt;
        return dirDialog.choose(start);
    };
    commands.folder = chooseFolder;
    Form4.chooseFolder = chooseFolder;
    commands.keySettings = [this](int keyIndex) {
        if (!ready(Form4)) return;
        Form4.fillFromKey(keyIndex);
        Form4.showModal();
    };
    // A picture that cannot be shown throws before the window shows: the settings dialog reports it.
    Form2.previewSkin = [this](const std::string& picture) {
        if (!ready(ShowSkinForm)) return;
        ShowSkinForm.showPicture(picture);
        ShowSkinForm.showModal();
    };
}
