/*
 * Tests of the text table that gives every interface text in Russian and English: each entry must
 * have both wordings, a unique name, matching placeholders and, with two exceptions, no Cyrillic
 * in the English. Sampled Russian wordings are kept word for word, and the tests check how uiText
 * and Caption put an argument in place of %s and how the language setting is read and written.
 * setLanguage changes state shared by the whole process, so the test that sets it puts Russian
 * back. A scan of the program's sources checks that no Cyrillic string literal lives outside the
 * table's own file.
 */
#include "texts/ui_text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

bool hasCyrillic(std::string_view text) {
    // Cyrillic letters are two bytes in UTF-8, led by 0xD0 or 0xD1.
    return text.find_first_of("\xD0\xD1") != std::string_view::npos;
}

std::size_t placeholders(std::string_view text) {
    std::size_t count = 0;
    // The search resumes two bytes past each find, so "%s%s" counts 2.
    for (std::size_t at = text.find("%s"); at != std::string_view::npos; at = text.find("%s", at + 2))
        ++count;
    return count;
}

} // namespace

TEST(TextTable, EveryTextHasBothLanguagesAndItsOwnName) {
    std::set<std::string_view> names;
    // One short of the enumeration's count: one id has no entry of its own.
    ASSERT_EQ(textTable().size(), std::size_t(Text::count) - 1);
    for (const TextEntry& entry : textTable()) {
        SCOPED_TRACE(entry.name);
        // insert reports false for a name already seen.
        EXPECT_TRUE(names.insert(entry.name).second) << "a name used twice";
        EXPECT_NE(std::string_view(entry.russian), "");
        EXPECT_NE(std::string_view(entry.english), "");
        // One argument must fill either language, so both wordings need the same count, at most
        // one.
        EXPECT_EQ(placeholders(entry.russian), placeholders(entry.english));
        EXPECT_LE(placeholders(entry.russian), 1u);
        // The language drop-down names each language in its own words.
        if (entry.id != Text::languageLabel && entry.id != Text::russianLanguage) {
            EXPECT_FALSE(hasCyrillic(entry.english)) << entry.english;
        }
    }
    EXPECT_EQ(uiText(Text::none), "");
}

TEST(TextTable, RussianFaceIsTheProgramsOwnWording) {
    const struct {
        Text id;
        const char* russian;
    } samples[] = {
        {Text::bindKeyFirst, "Сначало необходимо создать клавиши"},
        {Text::statusHelp, "Помошь!!!"},
        {Text::statusCloseWindow, "Закрыть прилежение"},
        {Text::menuAssignKey, "Назначить клавишу"},
        {Text::menuForFile, "For file"},
        {Text::menuSetApplet, "Set applet"},
        {Text::trayTip, "Клавиатура для иконок"},
        {Text::settingsCaption, "Настройки"},
        {Text::keySettingsCaption, "Настройки клавиши"},
        {Text::folderChooserCaption, "Выберете директорию"},
        {Text::callUpKeyLabel, "Клавиатура показываеть по нажанию..."},
        {Text::autorunRefused, "Program can not added to autorun"},
        {Text::skinExists, "Извините это скин уже существует"},
        {Text::hookNotLoaded, "Произошла ошибка, программа не будет вызыватся при нажатии клавиши Windows"},
    };
    // Compared in Russian whatever language is current; some of the sampled wordings are in
    // English as they stand.
    for (const auto& sample : samples)
        EXPECT_EQ(uiText(sample.id, Language::russian), sample.russian);
}

TEST(TextTable, ArgumentsTakeThePlaceholderInEitherLanguage) {
    setLanguage(Language::russian);
    EXPECT_EQ(uiText(Text::fileNotFound, "C:\\a.jpg"), "Файл C:\\a.jpg не найден!!!");
    EXPECT_EQ(uiText(Text::unableToWrite, "C:\\setting.ini"), "Unable to write to C:\\setting.ini");
    EXPECT_EQ(Caption(Text::moreSkinsAt, "x.org").shown(), "Больше скинов на x.org");
    // A value is shown as given, without a lookup.
    EXPECT_EQ(Caption::value("25.03.07").shown(), "25.03.07");
    setLanguage(Language::english);
    EXPECT_EQ(uiText(Text::fileNotFound, "C:\\a.jpg"), "File C:\\a.jpg not found!!!");
    EXPECT_EQ(Caption(Text::moreSkinsAt, "x.org").shown(), "More skins at x.org");
    EXPECT_EQ(Caption(Text::menuForFolder).shown(), "For folder");
    EXPECT_EQ(Caption::value("25.03.07").shown(), "25.03.07") << "a value is not translated";
    // An argument holding "%s" is taken as it stands.
    EXPECT_EQ(uiText(Text::fileNotFound, "%s"), "File %s not found!!!");
    // Restored, because the language outlives this test.
    setLanguage(Language::russian);
}

TEST(TextTable, LanguageSettingReadsLeniently) {
    for (const char* english : {"en", "EN", "En"})
        EXPECT_EQ(languageFromSetting(english), Language::english) << english;
    // Only "en" in any case gives English; empty, padded, other codes and whole words all read as
    // Russian.
    for (const char* russian : {"ru", "RU", "", "de", "english", " en", "en "})
        EXPECT_EQ(languageFromSetting(russian), Language::russian) << russian;
    EXPECT_EQ(languageSetting(Language::english), "en");
    EXPECT_EQ(languageSetting(Language::russian), "ru");
    EXPECT_EQ(helpFileName(Language::russian), "help.chm");
    EXPECT_EQ(helpFileName(Language::english), "help_en.chm");
}

// The string literals of C++ source, with comments passed over (they may quote the texts).
std::vector<std::string> stringLiterals(const std::string& code) {
    std::vector<std::string> literals;
    // A single pass through the text: comments are skipped, and each literal is taken with its
    // quotes.
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code.compare(i, 2, "//") == 0) {
            // i lands on the newline; the loop's increment steps past it.
            i = code.find('\n', i);
            if (i == std::string::npos) break;
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i + 2);
            if (i == std::string::npos) break;
            // i moves to the closing slash, and the increment steps past the comment.
            ++i;
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            std::size_t end = i + 1;
            while (end < code.size() && code[end] != quote && code[end] != '\n')
                end += code[end] == '\\' ? 2 : 1;
            // At the end of the text substr clamps the length, so an unterminated literal is cut
            // at the end.
            literals.push_back(code.substr(i, end - i + 1));
            i = end;
        }
    }
    return literals;
}

// Every Russian text lives in the table: a Cyrillic literal anywhere else in the program's sources
// is a text the English face would miss.
TEST(TextTable, NoCyrillicLiteralOutsideTheTable) {
    // A check of the scanner itself: literals inside comments are skipped, // inside a literal
    // does not start a comment, and escaped quotes stay in their literal.
    EXPECT_EQ(stringLiterals("a = \"x//y\"; // \"Мы\"\n/* \"Я\" */ b('\\'', \"\\\"Он\");"),
              (std::vector<std::string>{"\"x//y\"", "'\\''", "\"\\\"Он\""}));
    const fs::path sources = MARLOWIN_SOURCE_DIR "/src";
    const fs::path table = sources / "texts" / "ui_text.cpp";
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const fs::path& path = entry.path();
        // The table is the one place Cyrillic is expected.
        if (!entry.is_regular_file() || path == table) continue;
        const std::string extension = path.extension().string();
        if (extension != ".cpp" && extension != ".h" && extension != ".in" && extension != ".rc") continue;
        ++files;
        std::ifstream in(path, std::ios::binary);
        for (const std::string& literal : stringLiterals({std::istreambuf_iterator<char>(in), {}}))
            EXPECT_FALSE(hasCyrillic(literal)) << path << ": " << literal;
    }
    // A wrong or nearly empty source folder fails here instead of passing with nothing checked.
    EXPECT_GT(files, 50) << "the sources were not found";
}
