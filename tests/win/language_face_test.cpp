// Every dialog in both languages: the texts its table names, shown again at a switch, and each
// fitting its control at the designed size.
#include "application_window.h"

#include "forms/about_form.h"
#include "forms/folder_chooser.h"
#include "forms/key_settings_form.h"
#include "forms/settings_form.h"
#include "forms/skin_preview_form.h"
#include "platform/win32/check_box.h"
#include "platform/win32/panel.h"
#include "platform/win32/push_button.h"
#include "platform/win32/static_label.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_shell.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string_view>

namespace {

// True when any character lies in the Unicode Cyrillic block U+0400–U+04FF. An empty or Latin-only
// text gives false, which is how the test tells an English face from a Russian one.
bool hasCyrillic(const std::wstring& text) {
    return std::any_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0x400 && c <= 0x4FF; });
}

// The control's rectangle as placeInParent reports it; overflowOf compares it with the parent's
// client rectangle and with its siblings' rectangles, so all of them must be in the same parent's
// coordinates.
RECT placeOf(HWND control) {
    return win32::placeInParent(control);
}

// The size a control's text takes in the control's own font; wrapped within a width when asked.
SIZE textSize(HWND control, const std::wstring& text, int wrapWidth = 0) {
    // A DC fresh from GetDC does not hold the control's font, so the font from WM_GETFONT is
    // selected first; measuring without it would give the widths of another font.
    const HDC dc = GetDC(control);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    SIZE size{};
    if (wrapWidth > 0) {
        RECT r{0, 0, wrapWidth, 0};
        // DT_CALCRECT only measures: it keeps the width and sets r.bottom to the height of the
        // wrapped lines. DT_NOPREFIX counts an ampersand as a character instead of an underline
        // mark.
        DrawTextW(dc, text.c_str(), int(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        size = {r.right, r.bottom};
    } else {
        GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    }
    // The previous font goes back into the DC before it is released.
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return size;
}

// Where a row's text does not fit: cut off by its own control, or, for a label sized to its text,
// running into another control or out of its parent.
std::string overflowOf(const win32::Form& form, const win32::ControlRow& row) {
    const HWND control = row.control.window();
    const std::wstring text = row.control.text();
    // An empty text cannot overflow; the empty result is what the test reads as fitting.
    if (text.empty()) return {};
    const RECT place = placeOf(control);
    const int width = place.right - place.left, height = place.bottom - place.top;
    // A wrapping row is measured within its own width, so only its height can fall short; any
    // other row is measured as one line against its width.
    const SIZE size = textSize(control, text, row.style & win32::wrapText ? width : 0);
    int needed = size.cx;
    // A check box draws its box before the text. With a 100-pixel text and a 13-pixel check mark,
    // needed is 117, which a 110-pixel control reports.
    if (dynamic_cast<const win32::CheckBox*>(&row.control)) needed += GetSystemMetrics(SM_CXMENUCHECK) + 4;
    // A push button adds 8 for its margins, plus 20 when it carries a glyph: a 60-pixel text with
    // a glyph needs 88.
    if (dynamic_cast<const win32::PushButton*>(&row.control)) needed += (row.glyph ? 16 + 4 : 0) + 8;
    std::ostringstream problem;
    if (row.style & win32::wrapText ? size.cy > height : needed > width)
        problem << row.name << " needs " << needed << "x" << size.cy << " in " << width << "x" << height;
    // A zero or negative designed width marks a label sized to its text. Only such a label can
    // also grow into its neighbours, so only it gets the checks below.
    const bool sizedToText = row.place.width() <= 0;
    if (!sizedToText) return problem.str();
    const HWND parent = GetParent(control);
    RECT client;
    GetClientRect(parent, &client);
    if (place.right > client.right) problem << row.name << " runs out of its parent";
    for (const win32::ControlRow& other : form.controlTable()) {
        const HWND sibling = other.control.window();
        // The control itself and controls of other parents are skipped, because their rectangles
        // are in other coordinates.
        if (sibling == control || GetParent(sibling) != parent) continue;
        const RECT there = placeOf(sibling);
        // Only what lies to its right on its line can be run into.
        if (there.left < row.place.left || there.top >= place.bottom || there.bottom <= place.top) continue;
        // An overlap with a later control on the same line is reported under both names. Several
        // problems are joined with no separator; any text at all fails the test.
        if (place.right > there.left) problem << row.name << " runs into " << other.name;
    }
    return problem.str();
}

// Members are constructed in declaration order, so the application window, the shell and
// keyboardApplication exist before the forms that take them in their constructors.
struct DialogForms {
    ApplicationWindow application;
    Win32Shell shell;
    KeyboardApplication keyboardApplication;
    TForm2 Form2{keyboardApplication};
    TForm4 Form4{keyboardApplication, shell};
    TdirDialog dirDialog{shell};
    TAboutFrm AboutFrm{nullptr};
    TShowSkinForm ShowSkinForm;

    // The && stops at the first form that fails, leaving the later ones uncreated; the test
    // asserts the result before using any form.
    bool create() {
        return Form2.create(application.handle) && Form4.create(application.handle) &&
               dirDialog.create(application.handle) && AboutFrm.create(application.handle) &&
               ShowSkinForm.create(application.handle);
    }
    std::vector<win32::Form*> all() { return {&Form2, &Form4, &dirDialog, &AboutFrm, &ShowSkinForm}; }
};

// At most 255 characters of the title are read; a longer title would be cut off.
std::wstring title(const win32::Form& form) {
    wchar_t text[256] = {};
    GetWindowTextW(form.handle(), text, 256);
    return text;
}

class LanguageFace : public ::testing::Test {
  protected:
    // Russian is restored after every test, so a test that ends in English does not change the
    // language the next test starts in.
    void TearDown() override { setLanguage(Language::russian); }
};

} // namespace

// English, then Russian, then English again. The second switch to English proves that showTexts
// replaces the texts a form already shows, not only the ones it had at creation.
TEST_F(LanguageFace, EveryDialogShowsItsTextsInTheLanguageChosenAfterItWasMadeAndTheyFit) {
    // The Russian texts and the places are the design's own, made for the narrower "MS Sans Serif"
    // of Windows: Wine's stand-in draws these wider than their controls. The English ones were
    // worded to fit even here.
    const std::set<std::string_view> russianOverflows{"CheckBox1", "Label13", "BitBtn5", "BitBtn4",
                                                      "Label2",    "BitBtn1", "OK"};
    DialogForms forms;
    ASSERT_TRUE(forms.create());
    // The title is taken before any switch, so it can be compared with the title shown after the
    // final return to Russian.
    const std::wstring russianTitle = title(forms.Form2);
    for (const Language language : {Language::english, Language::russian, Language::english}) {
        SCOPED_TRACE(std::string(languageSetting(language)));
        setLanguage(language);
        for (win32::Form* form : forms.all()) {
            // showTexts reapplies the current language to a form that already exists.
            form->showTexts();
            EXPECT_EQ(hasCyrillic(title(*form)), language == Language::russian) << title(*form);
            for (const win32::ControlRow& row : form->controlTable()) {
                SCOPED_TRACE(row.name);
                const std::wstring shown = row.control.text();
                if (row.caption.translated()) {
                    // Every translated caption must be exactly the table's text for this language.
                    EXPECT_EQ(shown, win32::toWide(uiText(row.caption.id(), language)));
                }
                if (row.hint.translated()) {
                    EXPECT_EQ(form->hints().textOf(form->parentOf(row), row.control.window()),
                              win32::toWide(row.hint.shown()));
                }
                // The language label is left out because it holds both scripts in every language.
                // Any other Cyrillic text shown in English was not set from the table.
                if (language == Language::english && row.caption.id() != Text::languageLabel) {
                    EXPECT_FALSE(hasCyrillic(shown)) << "a text outside the table";
                }
                // The overflow is computed for every row but ignored for the named Russian rows;
                // in English, every row must fit.
                const std::string overflow = overflowOf(*form, row);
                if (language == Language::russian && russianOverflows.count(row.name)) continue;
                EXPECT_EQ(overflow, "");
            }
        }
    }
    // The loop ends in English, so these are the English texts.
    EXPECT_EQ(title(forms.Form2), L"Settings");
    EXPECT_EQ(forms.Form2.Label4.text(), L"Bound keys: ");
    EXPECT_EQ(forms.Form2.LanguageLabel.text(), L"Язык / Language") << "the same in both faces";
    setLanguage(Language::russian);
    forms.Form2.showTexts();
    // Going back to Russian must give back exactly the title the form was created with.
    EXPECT_EQ(title(forms.Form2), russianTitle);
}

// The language is set before the forms are made, so their first texts must already be English
// without any call to showTexts.
TEST_F(LanguageFace, AFormMadeInEnglishStartsInEnglish) {
    setLanguage(Language::english);
    DialogForms forms;
    ASSERT_TRUE(forms.create());
    EXPECT_EQ(title(forms.Form4), L"Key settings");
    EXPECT_EQ(forms.Form4.Label2.text(), L"Working folder");
    EXPECT_EQ(forms.dirDialog.OK.text(), L"Apply");
    EXPECT_EQ(forms.AboutFrm.Label18.text(), L"Updates and new skins");
    EXPECT_EQ(forms.AboutFrm.hints().textOf(forms.AboutFrm.handle(), forms.AboutFrm.Image1.window()),
              L"Go to http://marlowin.example.org/");
}
