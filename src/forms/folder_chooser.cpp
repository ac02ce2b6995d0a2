/*
 * Builds the folder chooser and runs it modally. choose positions the tree, shows the form and
 * turns selected and directory into its result, while the activation and button handlers set those
 * two fields.
 */
#include "forms/folder_chooser.h"

#include "forms/glyphs.h"

using win32::at;
using win32::ControlRow;

bool TdirDialog::create(HWND owner) {
    // The glyphs are members, so the bitmaps outlive the buttons that draw them.
    okGlyph_ = glyphBitmap(Glyph::confirm, {16, 16});
    cancelGlyph_ = glyphBitmap(Glyph::closeSmall, {16, 16});
    if (!createForm(owner, {Text::folderChooserCaption, {261, 396}, GetSysColor(COLOR_BTNFACE)}))
        return false;
    // The panel comes between the tree and its buttons in the tab order, so it is made before them.
    std::vector<ControlRow> table{
        {.name = "ShellTreeView1", .control = ShellTreeView1, .place = at(0, 0, 261, 350), .tab = 0},
        {.name = "Panel1", .control = Panel1, .place = at(0, 350, 261, 46), .tab = 1},
        {.name = "OK",
         .control = OK,
         .place = at(24, 9, 75, 25),
         .caption = Text::apply,
         .event = [this] { OKClick(); },
         .tab = 2,
         .parent = &Panel1,
         .glyph = okGlyph_.get()},
        {.name = "Cancel",
         .control = Cancel,
         .place = at(160, 9, 75, 25),
         .caption = Text::cancel,
         .event = [this] { CancelClick(); },
         .tab = 3,
         .parent = &Panel1,
         .glyph = cancelGlyph_.get()},
    };
    if (!createControls(std::move(table))) return false;
    Panel1.setColors(GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNTEXT));
    setDefaultButton(OK);
    return true;
}

std::optional<std::string> TdirDialog::choose(const std::optional<std::string>& startFolder) {
    if (startFolder) ShellTreeView1.setPath(*startFolder);
    showModal();
    // selected is reset when the form activates, so only an OK or Cancel during this show decides
    // the result.
    return selected ? std::optional<std::string>(directory) : std::nullopt;
}

void TdirDialog::FormActivate() {
    selected = false;
    directory.clear();
}

void TdirDialog::OKClick() {
    const std::string path = ShellTreeView1.path();
    // An empty path, or one the shell does not report as an existing folder, counts as no choice
    // and leaves directory empty.
    selected = !path.empty() && shell_.folderExists(path);
    directory = selected ? path : std::string();
    close();
}

void TdirDialog::CancelClick() {
    selected = false;
    directory.clear();
    close();
}
