/*
 * Builds the settings dialog from a table of controls and moves settings between it and the
 * application. prepare() fills the controls from prepareSettingsDialog. The handlers edit state
 * kept here until saving: the two colours, deleteAllKeys and the picture path in Edit1.
 * BitBtn4Click gathers all of it into a SettingsDialogChoice for saveSettingsDialog. create() must
 * come before prepare(), because prepare() writes into the controls the table makes.
 */
#include "forms/settings_form.h"

#include "forms/glyphs.h"
#include "keyboard/picture_file.h"
#include "platform/file_system.h"
#include "platform/win32/input_box.h"

#include <stdexcept>

using win32::at;
using win32::ControlRow;

namespace {

constexpr COLORREF white = 0xFFFFFF;
constexpr unsigned sectionStyle = win32::boldText;
// The left Windows key, whose picture shows which key calls the keyboard up.
constexpr int leftWindowsKey = 70;
// Menu icons that suit buttons here: a folder, a bin.
constexpr int folderIcon = 7, binIcon = 5;

} // namespace

// The open dialog gets the picture filter and a function that decodes a chosen file with
// decodePictureFile.
TForm2::TForm2(KeyboardApplication& application)
    : OpenDialog1(Text::pictureFileFilter, [](const std::string& file) { return decodePictureFile(file); }),
      application_(application) {}

bool TForm2::create(HWND owner) {
    // The glyphs are made before the table because its rows take their handles through get(); made
    // afterwards, the buttons would be given empty glyphs.
    newSkinGlyph_ = glyphBitmap(Glyph::newSkin, {16, 16});
    openGlyph_ = menuIconBitmap(folderIcon);
    textColorGlyph_ = glyphBitmap(Glyph::textColor, {16, 16});
    backColorGlyph_ = glyphBitmap(Glyph::backColor, {16, 16});
    deleteGlyph_ = menuIconBitmap(binIcon);
    saveGlyph_ = glyphBitmap(Glyph::confirm, {16, 16});
    closeGlyph_ = glyphBitmap(Glyph::closeSmall, {16, 16});
    // The form's client area is 297 by 545, which fits the lowest buttons at y 512 with height 25.
    if (!createForm(owner, {Text::settingsCaption,
                            {297, 545},
                            GetSysColor(COLOR_GRADIENTINACTIVECAPTION),
                            L"MS Sans Serif",
                            13}))
        return false;
    // Labels without a size take the size of their text.
    std::vector<ControlRow> table{
        {.name = "Label1",
         .control = Label1,
         .place = at(0, 0, 297, 19),
         .caption = Text::settingsTitle,
         .style = win32::alignCentre | win32::boldText,
         .font = {L"Arial", 16}},
        {.name = "Label10",
         .control = Label10,
         .place = at(0, 32, 217, 17),
         .caption = Text::startupSection,
         .style = win32::alignRight | sectionStyle},
        {.name = "CheckBox1",
         .control = CheckBox1,
         .place = at(8, 56, 209, 17),
         .caption = Text::autorunBox,
         .hint = Text::autorunHint,
         .tab = 0},
        {.name = "CheckBox2",
         .control = CheckBox2,
         .place = at(8, 80, 201, 17),
         .caption = Text::hideBox,
         .hint = Text::hideHint,
         .tab = 1},
        {.name = "Label11",
         .control = Label11,
         .place = at(96, 112, 201, 16),
         .caption = Text::lookSection,
         .style = sectionStyle},
        {.name = "Label2", .control = Label2, .place = at(8, 140, 0, 0), .caption = Text::skinLabel},
        {.name = "ComboBox1",
         .control = ComboBox1,
         .place = at(112, 136, 137, 24),
         .hint = Text::skinListHint,
         .event = [this] { ComboBox1Change(); },
         .tab = 2},
        {.name = "BitBtn6",
         .control = BitBtn6,
         .place = at(256, 136, 25, 25),
         .hint = Text::newSkinHint,
         .event = [this] { BitBtn6Click(); },
         .tab = 3,
         .glyph = newSkinGlyph_.get()},
        {.name = "Label6", .control = Label6, .place = at(8, 177, 0, 0), .caption = Text::skinPlaceLabel},
        {.name = "Edit1",
         .control = Edit1,
         .place = at(112, 172, 135, 24),
         .style = win32::readOnly,
         .hint = Text::skinPlaceHint,
         .event = [this] { Edit1Change(); },
         .tab = 4},
        {.name = "BitBtn1",
         .control = BitBtn1,
         .place = at(256, 172, 25, 25),
         .hint = Text::openSkinHint,
         .event = [this] { BitBtn1Click(); },
         .tab = 5,
         .glyph = openGlyph_.get()},
        {.name = "Label13", .control = Label13, .place = at(8, 208, 0, 0), .caption = Text::loadedSkinLabel},
        {.name = "Image2",
         .control = Image2,
         .place = at(88, 208, 193, 65),
         .hint = Text::skinPreviewHint,
         .event = [this] { Image2Click(); }},
        {.name = "Label9", .control = Label9, .place = at(8, 277, 0, 0), .caption = Text::labelColorsLabel},
        {.name = "Label14", .control = Label14, .place = at(144, 296, 0, 0), .caption = Text::textColorLabel},
        {.name = "BitBtn7",
         .control = BitBtn7,
         .place = at(261, 291, 25, 25),
         .hint = Text::textColorHint,
         .event = [this] { BitBtn7Click(); },
         .tab = 6,
         .glyph = textColorGlyph_.get()},
        {.name = "Panel1",
         .control = Panel1,
         .place = at(8, 312, 129, 25),
         .caption = Text::sampleText,
         .hint = Text::sampleHint},
        {.name = "Label15", .control = Label15, .place = at(144, 328, 0, 0), .caption = Text::backColorLabel},
        {.name = "BitBtn2",
         .control = BitBtn2,
         .place = at(261, 328, 25, 25),
         .event = [this] { BitBtn2Click(); },
         .tab = 7,
         .glyph = backColorGlyph_.get()},
        {.name = "Label12",
         .control = Label12,
         .place = at(0, 352, 177, 16),
         .caption = Text::workSection,
         .style = win32::alignRight | sectionStyle},
        {.name = "Label7", .control = Label7, .place = at(7, 382, 0, 0), .caption = Text::holdTimeLabel},
        {.name = "SpinEdit1", .control = SpinEdit1, .place = at(192, 376, 57, 26), .tab = 8},
        {.name = "Label8", .control = Label8, .place = at(256, 384, 0, 0), .caption = Text::milliseconds},
        {.name = "Label4", .control = Label4, .place = at(8, 414, 0, 0), .caption = Text::boundKeysLabel},
        {.name = "Label5", .control = Label5, .place = at(151, 414, 0, 0), .caption = Caption::value("0")},
        {.name = "BitBtn5",
         .control = BitBtn5,
         .place = at(168, 409, 121, 25),
         .caption = Text::deleteAllKeys,
         .hint = Text::deleteAllKeysHint,
         .event = [this] { BitBtn5Click(); },
         .tab = 9,
         .glyph = deleteGlyph_.get()},
        {.name = "Label3", .control = Label3, .place = at(8, 444, 0, 0), .caption = Text::callUpKeyLabel},
        {.name = "Image1", .control = Image1, .place = at(232, 466, 41, 41), .hint = Text::callUpKeyHint},
        {.name = "BitBtn4",
         .control = BitBtn4,
         .place = at(104, 512, 81, 25),
         .caption = Text::save,
         .event = [this] { BitBtn4Click(); },
         .tab = 10,
         .glyph = saveGlyph_.get()},
        {.name = "BitBtn3",
         .control = BitBtn3,
         .place = at(200, 512, 81, 25),
         .caption = Text::close,
         .event = [this] { BitBtn3Click(); },
         .tab = 11,
         .glyph = closeGlyph_.get()},
        // Beside the designed controls, in the room left of the Windows key's picture; last in
        // the tab order so the designed order stays as it was.
        {.name = "LanguageLabel",
         .control = LanguageLabel,
         .place = at(8, 476, 0, 0),
         .caption = Text::languageLabel},
        {.name = "LanguageBox", .control = LanguageBox, .place = at(112, 472, 105, 24), .tab = 12},
    };
    // The colours, cursor, ranges and items below need the handles of controls that only exist
    // once createControls has succeeded.
    if (!createControls(std::move(table))) return false;
    Label1.setColors(GetSysColor(COLOR_GRADIENTACTIVECAPTION), white);
    for (win32::StaticLabel* section : {&Label10, &Label11, &Label12})
        section->setColors(GetSysColor(COLOR_ACTIVECAPTION), white);
    // The help cursor marks the preview as clickable: a click opens the larger preview through
    // previewSkin.
    Image2.pointer.setCursor(IDC_HELP);
    Image2.setBackground(background());
    Image1.setBackground(background());
    SpinEdit1.setRange(minimumHoldTime, maximumHoldTime);
    SpinEdit1.setStep(holdTimeStep);
    // 1000 only stands until prepare() writes the stored hold time.
    SpinEdit1.setValue(1000);
    // The item order is the language mapping: index 0 is Russian and 1 is English, as prepare()
    // and BitBtn4Click read it.
    LanguageBox.setItems({uiText(Text::russianLanguage), uiText(Text::englishLanguage)});
    setDefaultButton(BitBtn4);
    return true;
}

void TForm2::prepare() {
    const SettingsDialogFill fill = prepareSettingsDialog(application_);
    // Reset on every showing, so a deletion asked for during an earlier showing that was closed
    // without saving does not carry over.
    deleteAllKeys = false;
    CheckBox1.setChecked(fill.autorun);
    Edit1.setValue(fill.picturePath);
    CheckBox2.setChecked(fill.hideWhenInactive);
    Label5.setText(std::to_wstring(fill.boundKeys));
    SpinEdit1.setValue(fill.holdTime);
    // The colour dialogs and the kept colours start equal, so each dialog opens at the colour the
    // sample shows.
    textColor_ = ColorDialog1.color = fill.textColor;
    backColor_ = ColorDialog2.color = fill.backColor;
    showSample();
    // The list is filled before the selection is made, because select() picks an entry of the list
    // just set.
    ComboBox1.setItems(fill.skinTitles);
    ComboBox1.select(fill.selectedSkin);
    LanguageBox.select(fill.language == Language::english ? 1 : 0);
    showWindowsKey();
}

void TForm2::showSample() {
    Panel1.setColors(backColor_, textColor_);
}

// The picture is a square of keyWidth. It shows key 70's patch only when that index is below
// keyCount and the patch is not empty. For example, a keyboard of 60 keys leaves the picture
// cleared.
void TForm2::showWindowsKey() {
    const Clavant& keyboard = *application_.keyboard;
    Image1.resize({keyboard.keyWidth, keyboard.keyWidth});
    if (leftWindowsKey < keyboard.keyCount && !keyboard.keys[leftWindowsKey]->patch.empty())
        Image1.show(keyboard.keys[leftWindowsKey]->patch, win32::Picture::Fit::natural);
    else
        Image1.clear();
}

// Gathers every control's value and the kept state into one choice; nothing is written to the
// application before this.
void TForm2::BitBtn4Click() {
    SettingsDialogChoice choice;
    choice.deleteAllKeys = deleteAllKeys;
    choice.autorun = CheckBox1.checked();
    choice.hideWhenInactive = CheckBox2.checked();
    choice.holdTime = SpinEdit1.value();
    choice.textColor = textColor_;
    choice.backColor = backColor_;
    choice.picturePath = Edit1.value();
    choice.skinTitle = ComboBox1.selectedText();
    // Any index other than 1, including an empty selection, saves Russian.
    choice.language = LanguageBox.selectedIndex() == 1 ? Language::english : Language::russian;
    // A settings file that cannot be written keeps the dialog open with the user's choices.
    if (saveSettingsDialog(application_, choice)) close();
}

void TForm2::BitBtn3Click() {
    close();
}

// A cancelled open dialog leaves the path as it was.
void TForm2::BitBtn1Click() {
    if (const auto file = OpenDialog1.execute(handle())) Edit1.setValue(*file);
}

// Only marks the deletion and shows 0 as the count. The keys are deleted only when the choice is
// saved; closing with BitBtn3 drops the request.
void TForm2::BitBtn5Click() {
    deleteAllKeys = true;
    Label5.setText(L"0");
}

// An index below 0 means nothing is selected, and the path is left alone.
void TForm2::ComboBox1Change() {
    const int entry = ComboBox1.selectedIndex();
    if (entry >= 0) Edit1.setValue(skinPictureOf(application_, entry));
}

// A path naming no existing file is ignored and keeps the previous preview. An existing file that
// does not decode throws with a text naming the path, so no stale preview stands for it. The
// picture is stretched to the 193 by 65 box.
void TForm2::Edit1Change() {
    const std::string path = Edit1.value();
    if (!fileExists(path)) return;
    const auto picture = decodePictureFile(path);
    if (!picture) throw std::runtime_error(uiText(Text::pictureUnreadable, path));
    Image2.show(*picture, win32::Picture::Fit::stretched);
}

// Previews the path in Edit1, whether or not it has been saved; it does nothing while previewSkin
// is unset.
void TForm2::Image2Click() {
    if (previewSkin) previewSkin(Edit1.value());
}

// A cancelled colour dialog keeps the old colour. A chosen one only changes the sample until the
// dialog is saved.
void TForm2::BitBtn7Click() {
    if (!ColorDialog1.execute(handle())) return;
    textColor_ = ColorDialog1.color;
    showSample();
}

void TForm2::BitBtn2Click() {
    if (!ColorDialog2.execute(handle())) return;
    backColor_ = ColorDialog2.color;
    showSample();
}

// Adds a new skin. A picture is chosen first, then a title is asked for; a cancelled title query
// uses the unnamed-skin text. When addSkin refuses, the skin-exists message is shown only if the
// keyboard's dialog service is there, and nothing else changes. On success the list is reloaded
// from the application's titles and its last entry is selected.
void TForm2::BitBtn6Click() {
    const auto picture = OpenDialog1.execute(handle());
    if (!picture) return;
    const std::string unnamed = uiText(Text::unnamedSkin);
    const std::string title =
        win32::inputQuery(handle(), Text::skinTitleCaption, Text::skinTitlePrompt, unnamed).value_or(unnamed);
    if (!addSkin(application_, *picture, title)) {
        if (application_.services.keyboard.dialogs)
            application_.services.keyboard.dialogs->showMessage(uiText(Text::skinExists));
        return;
    }
    Edit1.setValue(*picture);
    ComboBox1.setItems(application_.skinTitles);
    ComboBox1.select(ComboBox1.count() - 1);
}
