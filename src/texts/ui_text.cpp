/*
 * Holds one constant table with the Russian and English wording of every Text, checked at compile
 * time to be complete and in enum order, along with one process-wide current language. uiText
 * finds an id's entry at the id's value minus one and picks the column of a language, which by
 * default is the current one. The argument form then substitutes the first "%s". setLanguage
 * changes what every later uiText(Text) and Caption::shown call returns, while languageFromSetting
 * and languageSetting convert between a language and its stored setting value.
 */
#include "texts/ui_text.h"

#include <array>
#include <cctype>

namespace {

using enum Text;

// The Russian texts are the program's own since its first version, spelling included; a few of
// them were always English and stay so in the Russian face.
constexpr std::array<TextEntry, std::size_t(Text::count) - 1> table{{
    {loading, "loading", "Загрузка...", "Loading..."},
    {statusProgress, "statusProgress", "Процесс загрузки программы", "Time left until the program starts"},
    {statusSettings, "statusSettings", "Настройки приложения", "Program settings"},
    {statusHideWhenInactive, "statusHideWhenInactive", "Скрывать приложение если не активно",
     "Hide the program when it is not active"},
    {statusAbout, "statusAbout", "О программе!=)", "About the program =)"},
    {statusHelp, "statusHelp", "Помошь!!!", "Help!!!"},
    {statusCloseProgram, "statusCloseProgram", "Закрыть приложение", "Close the program"},
    {statusHideToolBar, "statusHideToolBar", "Скрыть панель инструментов", "Hide the tool bar"},
    {statusCloseWindow, "statusCloseWindow", "Закрыть прилежение", "Close the program"},
    {statusToTray, "statusToTray", "Спрятать приложение", "Hide the program"},
    {menuAssignKey, "menuAssignKey", "Назначить клавишу", "Assign key"},
    {menuForFile, "menuForFile", "For file", "For file"},
    {menuForFolder, "menuForFolder", "Для папки", "For folder"},
    {menuChangeIcon, "menuChangeIcon", "Изменить иконку", "Change icon"},
    {menuKeySettings, "menuKeySettings", "Настройки клавиши", "Key settings"},
    {menuSetApplet, "menuSetApplet", "Set applet", "Set applet"},
    {menuDeleteKey, "menuDeleteKey", "Удалить клавишу", "Delete key"},
    {menuCancel, "menuCancel", "Отмена", "Cancel"},
    {trayOpen, "trayOpen", "Открыть", "Open"},
    {traySettings, "traySettings", "Настройки", "Settings"},
    {trayClose, "trayClose", "Закрыть", "Close"},
    {trayTip, "trayTip", "Клавиатура для иконок", "Keyboard for icons"},
    {programFileFilter, "programFileFilter",
     "Exe, Link, Icon(*.exe; *.lnk; *.ico)|*.exe; *.lnk; *.ico|Dll file(*.dll)|*.dll|All files(*.*)|*.*",
     "Programs, links, icons (*.exe; *.lnk; *.ico)|*.exe; *.lnk; *.ico|Libraries (*.dll)|*.dll|All "
     "files (*.*)|*.*"},

    {bindKeyFirst, "bindKeyFirst", "Сначало необходимо создать клавиши",
     "Assign a program to this key first"},
    {hookNotLoaded, "hookNotLoaded",
     "Произошла ошибка, программа не будет вызыватся при нажатии клавиши Windows",
     "An error occurred: the Windows key will not call the program up"},
    {hookNotUnloaded, "hookNotUnloaded", "Произошла ошибка, при выгрузки модуля",
     "An error occurred while unloading the module"},
    {defaultSkinLoaded, "defaultSkinLoaded", "Загружен скин по умолчанию", "The default skin is loaded"},
    {skinNotLoaded, "skinNotLoaded", "Ошибка загрузки скина", "Error loading the skin"},
    {autorunRefused, "autorunRefused", "Program can not added to autorun",
     "The program could not be added to autorun"},
    {unableToWrite, "unableToWrite", "Unable to write to %s", "Unable to write to %s"},
    {fileNotFound, "fileNotFound", "Файл %s не найден!!!", "File %s not found!!!"},
    {pictureUnreadable, "pictureUnreadable", "Не удалось прочитать картинку %s",
     "Cannot read the picture %s"},
    {skinExists, "skinExists", "Извините это скин уже существует", "Sorry, this skin already exists"},
    {noPictureGiven, "noPictureGiven", "Не указан файл картинки", "No picture file is given"},
    {pictureNotFound, "pictureNotFound", "Не удалось открыть файл картинки \"%s\"",
     "Cannot open the picture file \"%s\""},
    {notAPicture, "notAPicture", "\"%s\" не картинка BMP или JPEG", "\"%s\" is not a BMP or JPEG picture"},
    {unknownError, "unknownError", "Неизвестная ошибка", "Unknown error"},
    {invalidPath, "invalidPath", "Неверный путь", "Invalid path"},
    {noMemoryForPicture, "noMemoryForPicture", "Не хватает памяти для картинки",
     "Not enough memory for the picture"},
    {unnamedApplet, "unnamedApplet", "Unknow program", "Unknown program"},

    {save, "save", "Сохранить", "Save"},
    {close, "close", "Закрыть", "Close"},
    {cancel, "cancel", "Отмена", "Cancel"},
    {ok, "ok", "OK", "OK"},

    {settingsCaption, "settingsCaption", "Настройки", "Settings"},
    {settingsTitle, "settingsTitle", "Настройки", "Settings"},
    {startupSection, "startupSection", "Настройки загрузки", "Start-up"},
    {autorunBox, "autorunBox", "Авто запуск программы при старте Windows", "Start with Windows"},
    {autorunHint, "autorunHint", "Приложение запускается когда загружется операционная система",
     "The program starts when Windows starts"},
    {hideBox, "hideBox", "Исчезать когда не активно", "Hide when inactive"},
    {hideHint, "hideHint", "Приложение будет прятаться, когда не активно",
     "The program hides when it is not active"},
    {lookSection, "lookSection", "Настройки вида", "Appearance"},
    {skinLabel, "skinLabel", "Скин клавиатуры", "Keyboard skin"},
    {skinListHint, "skinListHint", "Скины для клавиатуры", "Skins for the keyboard"},
    {newSkinHint, "newSkinHint", "Создать скин", "Create a skin"},
    {skinPlaceLabel, "skinPlaceLabel", "Расположение", "Location"},
    {skinPlaceHint, "skinPlaceHint", "Расположение скина клавиатуры", "Where the keyboard skin lies"},
    {openSkinHint, "openSkinHint", "Открыть новый скин клавиатуры", "Open a new keyboard skin"},
    {loadedSkinLabel, "loadedSkinLabel", "Загруженный скин..?", "Skin in use"},
    {skinPreviewHint, "skinPreviewHint", "Выбере скин", "Choose a skin"},
    {labelColorsLabel, "labelColorsLabel", "Установление цвета надписи", "Caption colours"},
    {textColorLabel, "textColorLabel", "Цвет текста", "Text colour"},
    {textColorHint, "textColorHint", "Установить цвет текста", "Set the text colour"},
    {sampleText, "sampleText", "Это текст =)", "This is text =)"},
    {sampleHint, "sampleHint", "Пример текста", "Sample text"},
    {backColorLabel, "backColorLabel", "Цвет фона", "Background"},
    {workSection, "workSection", "Рабочее настройки", "Operation"},
    {holdTimeLabel, "holdTimeLabel", "Время до старта программы", "Time before start"},
    {milliseconds, "milliseconds", "мс", "ms"},
    {boundKeysLabel, "boundKeysLabel", "Созданные клавиши: ", "Bound keys: "},
    {deleteAllKeys, "deleteAllKeys", "Удалить все клавиши", "Delete all keys"},
    {deleteAllKeysHint, "deleteAllKeysHint", "Удалить все клавиши с клавиатуры",
     "Delete all keys from the keyboard"},
    {callUpKeyLabel, "callUpKeyLabel", "Клавиатура показываеть по нажанию...", "The keyboard comes up on..."},
    {callUpKeyHint, "callUpKeyHint", "Нажмите на этой клавиши и клавиатура активируется",
     "Press this key and the keyboard comes up"},
    // The same in both faces: whoever cannot read the one finds the other.
    {languageLabel, "languageLabel", "Язык / Language", "Язык / Language"},
    {russianLanguage, "russianLanguage", "Русский", "Русский"},
    {englishLanguage, "englishLanguage", "English", "English"},
    {pictureFileFilter, "pictureFileFilter", "Bitmaps and JPEG (*.bmp,*.jpg,*.jpeg)|*.bmp;*.jpeg;*.jpg",
     "Bitmaps and JPEG (*.bmp,*.jpg,*.jpeg)|*.bmp;*.jpeg;*.jpg"},
    {skinTitleCaption, "skinTitleCaption", "Введите название темы", "Enter the skin's name"},
    {skinTitlePrompt, "skinTitlePrompt", "Название темы", "Skin name"},
    {unnamedSkin, "unnamedSkin", "No_name", "No_name"},

    {moreSkinsAt, "moreSkinsAt", "Больше скинов на %s", "More skins at %s"},

    {keySettingsCaption, "keySettingsCaption", "Настройки клавиши", "Key settings"},
    {programFileLabel, "programFileLabel", "Файл программы", "Program file"},
    {argumentsLabel, "argumentsLabel", "Параметры", "Arguments"},
    {workingFolderLabel, "workingFolderLabel", "Рабочая директория", "Working folder"},
    {iconFileLabel, "iconFileLabel", "Файл иконки", "Icon file"},
    {iconLabel, "iconLabel", "Иконка", "Icon"},
    {keyFileFilter, "keyFileFilter",
     "Exe, Dll, Icon, Link (*.exe;*.dll;*.ico;*.lnk)|*.exe;*.dll;*.ico;*.lnk|All files (*.*)|*.*",
     "Programs, libraries, icons, links (*.exe;*.dll;*.ico;*.lnk)|*.exe;*.dll;*.ico;*.lnk|All files "
     "(*.*)|*.*"},

    {folderChooserCaption, "folderChooserCaption", "Выберете директорию", "Choose a folder"},
    {apply, "apply", "Применить", "Apply"},

    {aboutCaption, "aboutCaption", "Информация", "Information"},
    {goTo, "goTo", "Перейти на %s", "Go to %s"},
    {programLabel, "programLabel", "Программа:", "Program:"},
    {versionLabel, "versionLabel", "Версия:", "Version:"},
    {leadProgrammerLabel, "leadProgrammerLabel", "Главный программист:", "Lead programmer:"},
    {teamName, "teamName", "Команда Marlowin", "The Marlowin team"},
    {createdLabel, "createdLabel", "Дата создания:", "Created:"},
    {updatedLabel, "updatedLabel", "Дата последнего обновления:", "Last updated:"},
    {fromAuthorLabel, "fromAuthorLabel", "От автора:", "From us:"},
    {motto, "motto", "Клавиатура быстрее, чем мышь!", "Keys are faster than a mouse!"},
    {siteLabel, "siteLabel", "Сайт программы:", "Website:"},
    {writeLabel, "writeLabel", "Написать автору:", "Write to us:"},
    {supportLabel, "supportLabel", "Поддержать проект", "Support the project"},
    {yourVersionLabel, "yourVersionLabel", "Ваша версия", "Your version"},
    {russianUpdatesLabel, "russianUpdatesLabel", "Проверить обновление русской версии",
     "Updates of the Russian version"},
    {englishUpdatesLabel, "englishUpdatesLabel", "Проверить обновление английской версии",
     "Updates of the English version"},
    {newSkinsLabel, "newSkinsLabel", "Скачать новые скины", "Download new skins"},
    {aboutBar, "aboutBar", "О программе", "About"},
    {updatesBar, "updatesBar", "Скачать обновление или новые скины", "Updates and new skins"},
    {feedbackBar, "feedbackBar", "Обратная связь", "Feedback"},
}};

// Checks that entry i carries id i + 1, which uiText relies on when it indexes table[id - 1]:
// loading, the first Text after none, must sit at index 0. An entry missing at the end leaves its
// slot value-initialised with id none, which also fails here. One entry too many does not compile
// against the array's size, so the table's length and order both stay tied to the enum.
constexpr bool inOrder() {
    for (std::size_t i = 0; i < table.size(); ++i)
        if (std::size_t(table[i].id) != i + 1) return false;
    return true;
}
// This runs at compile time, so a Text added to the enum without its entry, or an entry put in the
// wrong place, stops the build instead of showing another text.
static_assert(inOrder(), "the table lists every text once, in the order of Text");

// Every uiText call without an explicit language uses this value; it is Russian until setLanguage
// is called. There is one value for the whole process, so one call switches every later lookup.
Language language = Language::russian;

// Compares byte by byte after std::tolower. Each byte is converted to unsigned char first, because
// passing a negative char to std::tolower is undefined, and UTF-8 bytes above 127 are negative
// where char is signed. Only ASCII letters fold, so "EN" and "eN" both match "en". Strings of
// different lengths are unequal at once.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace

// Returns a view of the whole table, count - 1 entries, without copying it. The view stays valid
// for the program's whole run, since the table is a namespace-scope constant.
std::span<const TextEntry> textTable() {
    return table;
}

Language currentLanguage() {
    return language;
}

// Takes effect on the next uiText(Text) or Caption::shown call; strings already returned keep
// their old wording.
void setLanguage(Language chosen) {
    language = chosen;
}

// Picks the English column only for Language::english; any other value reads Russian.
std::string uiText(Text id, Language in) {
    // none has no entry and count is only the enum's size, so both give an empty string instead of
    // indexing before or past the table.
    if (id == Text::none || id == Text::count) return {};
    // The index is the id minus one because none has no row. The static_assert above guarantees
    // that the row found this way carries this id.
    const TextEntry& entry = table[std::size_t(id) - 1];
    return in == Language::english ? entry.english : entry.russian;
}

// Follows the current language, so the same id yields the Russian or the English wording depending
// on the last setLanguage call.
std::string uiText(Text id) {
    return uiText(id, language);
}

std::string uiText(Text id, std::string_view argument) {
    std::string text = uiText(id);
    // Replaces only the first "%s"; a text without one comes back unchanged and the argument is
    // dropped. In English, fileNotFound with "a.txt" gives "File a.txt not found!!!". The argument
    // is inserted as it is, so a "%s" inside it is not expanded again.
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, argument);
    return text;
}

// Only "en", in any letter case, gives English. "ru", an empty value or anything else gives
// Russian, so a missing or damaged setting falls back to Russian.
Language languageFromSetting(std::string_view value) {
    return equalIgnoringCase(value, "en") ? Language::english : Language::russian;
}

// Is the inverse of languageFromSetting for both languages: writing this value and reading it back
// returns the same language.
std::string_view languageSetting(Language of) {
    return of == Language::english ? "en" : "ru";
}

// Any language other than English gets the Russian guide's file name.
std::string_view helpFileName(Language of) {
    return of == Language::english ? "help_en.chm" : "help.chm";
}

// A translated caption shows its table text in the current language, with value_ in place of "%s".
// An untranslated caption shows value_ as it is, so a number or address never changes with the
// language. In English, Caption(Text::goTo, address) therefore shows "Go to " followed by the
// address.
std::string Caption::shown() const {
    return translated() ? uiText(id_, value_) : value_;
}
