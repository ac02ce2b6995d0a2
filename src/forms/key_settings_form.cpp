/*
 * Builds and drives the key settings dialog. create paints the button glyphs, lays out the
 * controls from one table, colours the labels and clears the preview. fillFromKey copies one key's
 * settings into the four edit boxes, draws its icon and records the key's index in editedKey. The
 * save button writes the boxes back through applyKeySettings to that key. The browse buttons each
 * fill one box from a file dialog or the folder chooser. The glyph bitmaps are held in members;
 * the table passes only their handles through get().
 */
#include "forms/key_settings_form.h"

#include "forms/glyphs.h"
#include "keyboard/key_settings.h"

using win32::at;
using win32::ControlRow;

namespace {

constexpr Color white = 0xFFFFFF;
constexpr Color black = 0x000000;
constexpr unsigned labelStyle = win32::alignRight | win32::boldText;

// Menu icons that suit the browse buttons: a file, a folder, a picture.
constexpr int fileIcon = 6, folderIcon = 7, pictureIcon = 2;

} // namespace

// One file dialog serves both the program browse button and the icon browse button.
TForm4::TForm4(KeyboardApplication& application, Shell& shell)
    : OpenDialog1(Text::keyFileFilter, OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_EXPLORER),
      application_(application), shell_(shell) {}

// The glyphs are made before the table below, which reads their handles.
bool TForm4::create(HWND owner) {
    programGlyph_ = menuIconBitmap(fileIcon);
    folderGlyph_ = menuIconBitmap(folderIcon);
    iconGlyph_ = menuIconBitmap(pictureIcon);
    saveGlyph_ = glyphBitmap(Glyph::confirm, {16, 16});
    closeGlyph_ = glyphBitmap(Glyph::closeSmall, {16, 16});
    if (!createForm(owner,
                    {Text::keySettingsCaption, {357, 267}, GetSysColor(COLOR_GRADIENTINACTIVECAPTION)}))
        return false;
    // The tab values give the order Edit1, Edit2, Edit3, save, close, then the three browse
    // buttons, and the arguments box (tab 8) last.
    std::vector<ControlRow> table{
        {.name = "Label1",
         .control = Label1,
         .place = at(0, 8, 106, 13),
         .caption = Text::programFileLabel,
         .style = labelStyle},
        {.name = "Edit1", .control = Edit1, .place = at(80, 23, 225, 21), .tab = 0},
        {.name = "BitBtn3",
         .control = BitBtn3,
         .place = at(320, 21, 25, 25),
         .event = [this] { BitBtn3Click(); },
         .tab = 5,
         .glyph = programGlyph_.get()},
        {.name = "Label5",
         .control = Label5,
         .place = at(0, 48, 105, 13),
         .caption = Text::argumentsLabel,
         .style = labelStyle},
        {.name = "Edit4", .control = Edit4, .place = at(80, 64, 225, 21), .tab = 8},
        {.name = "Label2",
         .control = Label2,
         .place = at(0, 88, 105, 13),
         .caption = Text::workingFolderLabel,
         .style = labelStyle},
        {.name = "Edit2", .control = Edit2, .place = at(80, 102, 225, 21), .tab = 1},
        {.name = "BitBtn4",
         .control = BitBtn4,
         .place = at(320, 100, 25, 25),
         .event = [this] { BitBtn4Click(); },
         .tab = 6,
         .glyph = folderGlyph_.get()},
        {.name = "Label3",
         .control = Label3,
         .place = at(0, 128, 105, 13),
         .caption = Text::iconFileLabel,
         .style = labelStyle},
        {.name = "Edit3",
         .control = Edit3,
         .place = at(80, 143, 225, 21),
         .style = win32::readOnly,
         .tab = 2},
        {.name = "BitBtn5",
         .control = BitBtn5,
         .place = at(320, 142, 25, 25),
         .event = [this] { BitBtn5Click(); },
         .tab = 7,
         .glyph = iconGlyph_.get()},
        {.name = "Label4",
         .control = Label4,
         .place = at(0, 173, 105, 15),
         .caption = Text::iconLabel,
         .style = labelStyle},
        {.name = "Image1", .control = Image1, .place = at(40, 192, 64, 64)},
        {.name = "BitBtn1",
         .control = BitBtn1,
         .place = at(120, 232, 75, 25),
         .caption = Text::save,
         .event = [this] { BitBtn1Click(); },
         .tab = 3,
         .glyph = saveGlyph_.get()},
        {.name = "BitBtn2",
         .control = BitBtn2,
         .place = at(216, 232, 75, 25),
         .caption = Text::close,
         .event = [this] { BitBtn2Click(); },
         .tab = 4,
         .glyph = closeGlyph_.get()},
    };
    if (!createControls(std::move(table))) return false;
    // White bold text on the desktop's colour.
    for (win32::StaticLabel* label : {&Label1, &Label5, &Label2, &Label3, &Label4})
        label->setColors(GetSysColor(COLOR_BACKGROUND), white);
    // Enter presses the save button.
    setDefaultButton(BitBtn1);
    // The preview starts white until a key or an icon file fills it.
    clearPreview();
    return true;
}

void TForm4::clearPreview() {
    // The outline lies outside the picture: all of it turns white.
    Image1.canvas.roundRect({-4, -4, 68, 68}, {0, 0}, black, white);
    Image1.refresh();
}

// Without a keyboard, or with an index outside 0 to keyCount - 1, nothing changes: editedKey keeps
// its earlier value. The preview is cleared before drawing because drawIconOnly draws only the
// icon over what is already there.
void TForm4::fillFromKey(int index) {
    Clavant* keyboard = application_.keyboard.get();
    if (!keyboard || index < 0 || index >= keyboard->keyCount) return;
    const HotKey& key = *keyboard->keys[std::size_t(index)];
    clearPreview();
    const KeySettings boxes = keySettingsOf(key);
    Edit1.setValue(boxes.target);
    Edit2.setValue(boxes.workDir);
    Edit3.setValue(boxes.iconSource);
    Edit4.setValue(boxes.arguments);
    key.drawIconOnly(Image1.canvas);
    Image1.refresh();
    editedKey = index;
}

// The boxes are saved only when a keyboard exists. The dialog closes either way.
void TForm4::BitBtn1Click() {
    if (Clavant* keyboard = application_.keyboard.get())
        applyKeySettings(*keyboard, editedKey, {Edit1.value(), Edit2.value(), Edit3.value(), Edit4.value()});
    close();
}

void TForm4::BitBtn2Click() {
    close();
}

// When the box names an existing folder, the folder chooser opens there instead of the file
// dialog. If no chooser has been set, that click does nothing at all, not even open the file
// dialog. An empty box or a non-folder path opens the file dialog.
void TForm4::BitBtn3Click() {
    const std::string program = Edit1.value();
    if (!program.empty() && shell_.folderExists(program)) {
        if (!chooseFolder) return;
        if (const auto folder = chooseFolder(program)) Edit1.setValue(*folder);
        return;
    }
    if (const auto file = OpenDialog1.execute(handle())) Edit1.setValue(*file);
}

void TForm4::BitBtn4Click() {
    // Without a chooser the button does nothing.
    if (!chooseFolder) return;
    // An empty box names no folder: the chooser opens where it was left.
    const std::string workDir = Edit2.value();
    if (const auto folder =
            chooseFolder(workDir.empty() ? std::nullopt : std::optional<std::string>(workDir)))
        Edit2.setValue(*folder);
}

// The icon box is read-only, so this button and fillFromKey are the only ways its text changes. A
// cancelled dialog leaves both the box and the preview as they were.
void TForm4::BitBtn5Click() {
    const auto file = OpenDialog1.execute(handle());
    if (!file) return;
    Edit3.setValue(*file);
    HotKey preview; // every field empty: the icon is drawn at its own size
    // The preview key gets the shell and the program folder before setIcon is called with the
    // chosen file.
    preview.shell = &shell_;
    preview.programDir = &application_.programDir;
    preview.setIcon(*file);
    clearPreview();
    preview.drawIconOnly(Image1.canvas);
    Image1.refresh();
}
