/*
 * Runs the application's start and shutdown around the settings file. initialise creates the
 * keyboard, reads the settings into this object's fields and into the keyboard, and applies them
 * to the desktop and the window. Only then does it initialise the keyboard with the skin picture
 * and load its applets. writeSettings writes the whole settings file, either alone through
 * saveSettings or together with the key bindings at shutdown. The busy flag is set for the whole
 * start and from shutdown on, so a shutdown save during the start, or a second one, does nothing.
 */
#include "app/keyboard_application.h"

#include "keyboard/hot_key.h"
#include "keyboard/settings_file.h"
#include "platform/startup_timeline.h"
#include "platform/window_placement.h"
#include "texts/ui_text.h"

namespace {

// The quotes keep a path with spaces from being taken for a program at its first space.
std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

// Gives everything before the last slash or backslash, without it. A bare file name gives an empty
// string, so programDir then becomes just a backslash. Example: C:\Prog\kb.exe gives C:\Prog.
std::string folderOfProgram(const std::string& programPath) {
    const auto slash = programPath.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : programPath.substr(0, slash);
}

} // namespace

void KeyboardApplication::initialise(Canvas* picture, int width, int height) {
    // The keyboard must exist before loadSettings, which stores the hold time and label colours
    // straight into it.
    keyboard = std::make_unique<Clavant>();
    keyboard->services = services.keyboard;
    busy = true;
    programDir = folderOfProgram(services.desktop->programPath()) + "\\";
    loadSettings();
    applySettings();
    timeline::mark("settings");
    keyboard->programDir = programDir;
    // mask, read by loadSettings, is the skin picture the keyboard starts with.
    keyboard->init(false, picture, width, height, mask);
    keyboard->loadApplets();
    keyboard->buildAppletMenu();
    timeline::mark("applets");
    busy = false;
}

void KeyboardApplication::loadSettings() {
    const IniFile file(settingsPath(programDir));
    MainWindowControl& window = *services.window;
    const Size screen = window.screenSize(), size = window.windowSize();
    // A missing position centres the window on the screen: a 1920-wide screen and a 400-wide
    // window give x = 960 - 200 = 760.
    const int x = file.readInteger("Position", "x", screen.width / 2 - size.width / 2);
    const int y = file.readInteger("Position", "y", screen.height / 2 - size.height / 2);
    // A monitor unplugged or a resolution lowered since the last run must not leave the window
    // out of sight.
    const Rect saved{x, y, x + size.width, y + size.height};
    window.moveTo(keptInside(window.workAreaNear(saved), {x, y}, size));
    mask = file.readString("Position", "Mask", programDir + "Skin/WoodEN.jpg");
    skinName = file.readString("Position", "SkinName", "Default");
    keyboard->holdTime = file.readInteger("Setting", "TimeExe", 1000);
    hiddenFromTaskBar = file.readBool("Setting", "hiddenFromTaskBar", true);
    hiddenWhereNotAct = file.readBool("Setting", "hiddenWhereNotAct", true);
    inAutoRun = file.readBool("Setting", "inAutoRun", true);
    showMenuPanel = file.readBool("Setting", "ShowMenuPanel", true);
    visibleToolBar = file.readBool("Setting", "VisibleToolBar", true);
    language = languageFromSetting(file.readString("Setting", "Language", ""));
    keyboard->labelColor = Color(file.readInteger("setting", "ColorLabel", 0));
    keyboard->labelBackColor = Color(file.readInteger("setting", "BackgroundColorLabel", 0xFFFFFF));
    // The catalogue is emptied before loadSkinCatalogue fills it from the file.
    skinTitles.clear();
    skinFiles.clear();
    loadSkinCatalogue(file);
}

void KeyboardApplication::writeSettings(IniFile& file) const {
    const Point at = services.window->position();
    file.writeInteger("Position", "x", at.x);
    file.writeInteger("Position", "y", at.y);
    file.writeString("Position", "Mask", mask);
    file.writeString("Position", "SkinName", skinName);
    file.writeBool("Setting", "hiddenFromTaskBar", hiddenFromTaskBar);
    file.writeBool("Setting", "hiddenWhereNotAct", hiddenWhereNotAct);
    file.writeBool("Setting", "inAutoRun", inAutoRun);
    file.writeBool("Setting", "ShowMenuPanel", showMenuPanel);
    file.writeInteger("Setting", "TimeExe", keyboard->holdTime);
    // CountSkin is the catalogue size at the moment of writing, stored beside the entries that
    // saveSkinCatalogue writes.
    file.writeInteger("Setting", "CountSkin", int(skinTitles.size()));
    file.writeBool("Setting", "VisibleToolBar", visibleToolBar);
    file.writeInteger("setting", "ColorLabel", int(keyboard->labelColor));
    file.writeInteger("setting", "BackgroundColorLabel", int(keyboard->labelBackColor));
    saveSkinCatalogue(file);
    // Last, so the keys before it keep the order they have always been written in.
    file.writeString("Setting", "Language", std::string(languageSetting(language)));
}

bool KeyboardApplication::saveSettings() {
    IniFile file(settingsPath(programDir));
    writeSettings(file);
    // The result is saveOrReport's, which also tells the user through the dialogs when writing
    // fails.
    return saveOrReport(file, services.keyboard.dialogs);
}

void KeyboardApplication::applySettings() {
    // This only ever sets the tool-window style: turning the setting off does not undo a style
    // already set.
    if (hiddenFromTaskBar) services.desktop->setToolWindowStyle();
    if (inAutoRun)
        addAutorun(autorunValueName, quoted(services.desktop->programPath()));
    else
        removeAutorun(autorunValueName);
    services.window->setToolBarVisible(visibleToolBar);
    // The progress bar runs from 0 to the hold time and starts empty.
    services.window->setProgressRange(keyboard->holdTime);
    services.window->setProgressPosition(0);
    // Texts are shown again only when the language actually changes, not on every apply.
    if (language != currentLanguage()) {
        setLanguage(language);
        services.window->showTexts();
    }
}

void KeyboardApplication::shutdownSave() {
    // busy stays true afterwards, because the keyboard is released below and no later call may
    // reach it.
    if (busy) return;
    busy = true;
    // Bindings and settings share the file: one replacement carries both.
    IniFile file(settingsPath(programDir));
    // A passive keyboard writes no bindings.
    if (!keyboard->passive) keyboard->writeBindings(file);
    writeSettings(file);
    saveOrReport(file, services.keyboard.dialogs);
    // The keyboard is released only after writeSettings, which still reads its hold time and
    // colours.
    keyboard.reset();
    skinTitles.clear();
    skinFiles.clear();
}

void KeyboardApplication::addAutorun(const std::string& valueName, const std::string& command) {
    // Only a refusal turns the setting off and tells the user; any other result leaves inAutoRun
    // as it was. The cleared flag is what the next writeSettings saves.
    if (services.desktop->writeAutorunValue(valueName, command) == DesktopSession::AutorunWrite::refused) {
        inAutoRun = false;
        if (services.keyboard.dialogs) services.keyboard.dialogs->showMessage(uiText(Text::autorunRefused));
    }
}

void KeyboardApplication::removeAutorun(const std::string& valueName) {
    services.desktop->deleteAutorunValue(valueName);
}

void KeyboardApplication::showWindows(WindowHandle window) {
    services.desktop->showWindows(window);
}

void KeyboardApplication::hideWindows(WindowHandle window) {
    services.desktop->hideWindows(window);
}
