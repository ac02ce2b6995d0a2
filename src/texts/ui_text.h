#pragma once

#include <span>
#include <string>
#include <string_view>

// The languages the program speaks; Russian is the one it has always spoken.
enum class Language { russian, english };

// Every text a user can see, named for what it is. The table in ui_text.cpp gives each its
// Russian and English wording.
enum class Text {
    none,
    // The main window: status line, key menu, tray.
    loading,
    statusProgress,
    statusSettings,
    statusHideWhenInactive,
    statusAbout,
    statusHelp,
    statusCloseProgram,
    statusHideToolBar,
    statusCloseWindow,
    statusToTray,
    menuAssignKey,
    menuForFile,
    menuForFolder,
    menuChangeIcon,
    menuKeySettings,
    menuSetApplet,
    menuDeleteKey,
    menuCancel,
    trayOpen,
    traySettings,
    trayClose,
    trayTip,
    programFileFilter,
    // Messages.
    bindKeyFirst,
    hookNotLoaded,
    hookNotUnloaded,
    defaultSkinLoaded,
    skinNotLoaded,
    autorunRefused,
    unableToWrite,
    fileNotFound,
    pictureUnreadable,
    skinExists,
    noPictureGiven,
    pictureNotFound,
    notAPicture,
    unknownError,
    invalidPath,
    noMemoryForPicture,
    unnamedApplet,
    // Words of more than one window.
    save,
    close,
    cancel,
    ok,
    // The settings dialog.
    settingsCaption,
    settingsTitle,
    startupSection,
    autorunBox,
    autorunHint,
    hideBox,
    hideHint,
    lookSection,
    skinLabel,
    skinListHint,
    newSkinHint,
    skinPlaceLabel,
    skinPlaceHint,
    openSkinHint,
    loadedSkinLabel,
    skinPreviewHint,
    labelColorsLabel,
    textColorLabel,
    textColorHint,
    sampleText,
    sampleHint,
    backColorLabel,
    workSection,
    holdTimeLabel,
    milliseconds,
    boundKeysLabel,
    deleteAllKeys,
    deleteAllKeysHint,
    callUpKeyLabel,
    callUpKeyHint,
    languageLabel,
    russianLanguage,
    englishLanguage,
    pictureFileFilter,
    skinTitleCaption,
    skinTitlePrompt,
    unnamedSkin,
    // The skin preview.
    moreSkinsAt,
    // The key settings dialog.
    keySettingsCaption,
    programFileLabel,
    argumentsLabel,
    workingFolderLabel,
    iconFileLabel,
    iconLabel,
    keyFileFilter,
    // The folder chooser.
    folderChooserCaption,
    apply,
    // The about box.
    aboutCaption,
    goTo,
    programLabel,
    versionLabel,
    leadProgrammerLabel,
    teamName,
    createdLabel,
    updatedLabel,
    fromAuthorLabel,
    motto,
    siteLabel,
    writeLabel,
    supportLabel,
    yourVersionLabel,
    russianUpdatesLabel,
    englishUpdatesLabel,
    newSkinsLabel,
    aboutBar,
    updatesBar,
    feedbackBar,
    count
};

struct TextEntry {
    Text id;
    const char* name; // what tests and tools call it
    const char* russian;
    const char* english;
};

// One entry for every text but none, in the order of Text.
std::span<const TextEntry> textTable();

Language currentLanguage();
void setLanguage(Language language);

// The text in the language in use (UTF-8); empty for none.
std::string uiText(Text id);
std::string uiText(Text id, Language language);
// The text with its "%s" replaced by argument.
std::string uiText(Text id, std::string_view argument);

// The value of the setting that keeps the language: "ru" or "en". Anything else, in any letter
// case but these, reads as Russian.
Language languageFromSetting(std::string_view value);
std::string_view languageSetting(Language language);

// The guide beside the program in a language.
std::string_view helpFileName(Language language);

// What a control shows: a text of the table, which follows the language, or a value (a number,
// an address, a date) that does not.
class Caption {
  public:
    Caption() = default;
    Caption(Text id, std::string argument = {}) : id_(id), value_(std::move(argument)) {}
    static Caption value(std::string value) { return Caption(Text::none, std::move(value)); }

    Text id() const { return id_; }
    bool translated() const { return id_ != Text::none; }
    bool empty() const { return !translated() && value_.empty(); }
    std::string shown() const;

  private:
    Text id_ = Text::none;
    std::string value_; // the value, or the argument of a translated text
};
