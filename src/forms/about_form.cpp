/*
 * Builds the about box from one table of control rows. Helpers give captions, values, links and
 * navigation bars their look, createControls makes them, and then the banner, colours, cursors and
 * hover behaviour are set. The three panels share one place under the banner: showOnly makes one
 * of them visible, and the navigation bars switch among them or close the box. Every link and the
 * banner go through open, which does nothing unless openPage is set.
 */
#include "forms/about_form.h"

#include "forms/about_banner.h"
#include "forms/web_site.h"
#include "platform/image_decoder.h"
#include "version/program_version.h"

using win32::at;
using win32::ControlRow;
using win32::StaticLabel;

namespace {

// COLORREF keeps red in the low byte and blue in the third, so 0xFFFF00 is green plus blue and
// 0x0000FF is red.
constexpr COLORREF aqua = 0xFFFF00;
constexpr COLORREF blue = 0xFF0000;
constexpr COLORREF yellow = 0x00FFFF;
constexpr COLORREF white = 0xFFFFFF;
constexpr COLORREF black = 0x000000;
constexpr COLORREF purple = 0x800080;
constexpr COLORREF red = 0x0000FF;

constexpr const wchar_t* captionFace = L"Times New Roman";

// Wraps the program's name in double quotes for its value label.
std::string quoted(std::string_view text) {
    std::string result(1, '"');
    result.append(text);
    result.push_back('"');
    return result;
}

// A caption on the left of a panel, in white.
ControlRow caption(const char* name, StaticLabel& label, Rect place, Text text, win32::Panel& panel,
                   int pixels, unsigned style = win32::plainStyle) {
    // The font size comes from the caller, so each panel can choose its caption size: 16 pixels on
    // the first panel, 15 on the others.
    return {.name = name,
            .control = label,
            .place = place,
            .caption = text,
            .style = style,
            .parent = &panel,
            .font = {captionFace, pixels}};
}

// Web addresses show without their scheme, so the longest fits on its line.
std::string shownAddress(const std::string& address) {
    const std::string scheme = "http://";
    return address.starts_with(scheme) ? address.substr(scheme.size()) : address;
}

// A value beside its caption, in blue.
ControlRow value(const char* name, StaticLabel& label, Rect place, Caption text, win32::Panel& panel) {
    // No style or font is given, so the row's defaults apply; the blue colour is set once the
    // controls exist.
    return {.name = name, .control = label, .place = place, .caption = std::move(text), .parent = &panel};
}

// A bar across the box under the panels.
ControlRow navigation(const char* name, StaticLabel& label, int top, int height, Text text,
                      std::function<void()> event) {
    // Each bar spans the box's width from left 0, and its event runs when the bar is clicked.
    return {.name = name,
            .control = label,
            .place = at(0, top, 289, height),
            .caption = text,
            .style = win32::alignCentre | win32::boldText,
            .event = std::move(event),
            .font = {L"Arial", 13}};
}

} // namespace

ControlRow TAboutFrm::link(const char* name, StaticLabel& label, Rect place, win32::Panel& panel,
                           const std::string& address, const std::string& text) {
    // The address is captured by value, so a later click still opens it after the caller's string
    // is gone.
    return {.name = name,
            .control = label,
            .place = place,
            .caption = Caption::value(text.empty() ? shownAddress(address) : text),
            .style = win32::linkText,
            .event = [this, address] { open(address); },
            .parent = &panel};
}

bool TAboutFrm::create(HWND owner) {
    // The form is 284 by 376 with an aqua background, the same colour later given to the banner's
    // background and to the panels.
    if (!createForm(owner, {Text::aboutCaption, {284, 376}, aqua})) return false;
    const std::string version = programVersion;
    std::vector<ControlRow> table{
        {.name = "Image1",
         .control = Image1,
         .place = at(0, 0, 275, 106),
         .hint = {Text::goTo, web_site::home},
         .event = [this] { open(web_site::home); }},

        {.name = "Panel1", .control = Panel1, .place = at(0, 104, 281, 169), .style = win32::flatPanel},
        caption("Label4", Label4, at(8, 10, 92, 19), Text::programLabel, Panel1, 16),
        value("Label5", Label5, at(104, 14, 170, 13), Caption::value(quoted(programName)), Panel1),
        caption("Label6", Label6, at(8, 36, 62, 19), Text::versionLabel, Panel1, 16),
        value("Label7", Label7, at(104, 40, 170, 13), Caption::value(version), Panel1),
        caption("Label8", Label8, at(8, 62, 174, 19), Text::leadProgrammerLabel, Panel1, 16),
        value("Label9", Label9, at(186, 66, 92, 13), Text::teamName, Panel1),
        caption("Label10", Label10, at(8, 88, 116, 19), Text::createdLabel, Panel1, 16),
        value("Label11", Label11, at(128, 92, 60, 13), Caption::value("25.03.07"), Panel1),
        caption("Label12", Label12, at(8, 114, 226, 19), Text::updatedLabel, Panel1, 16),
        value("Label13", Label13, at(236, 118, 44, 13), Caption::value("12.10.07"), Panel1),
        caption("Label14", Label14, at(8, 140, 82, 19), Text::fromAuthorLabel, Panel1, 16),
        value("Label16", Label16, at(94, 144, 176, 13), Text::motto, Panel1),

        {.name = "Panel2", .control = Panel2, .place = at(0, 104, 281, 169), .style = win32::flatPanel},
        caption("Label19", Label19, at(8, 10, 120, 19), Text::siteLabel, Panel2, 15),
        link("Label15", Label15, at(132, 14, 140, 13), Panel2, web_site::home),
        caption("Label20", Label20, at(8, 36, 124, 19), Text::writeLabel, Panel2, 15),
        link("Label17", Label17, at(134, 40, 144, 13), Panel2, web_site::mailToTeam, web_site::email),
        caption("Label21", Label21, at(8, 62, 140, 19), Text::supportLabel, Panel2, 15),
        link("Label22", Label22, at(8, 82, 268, 13), Panel2, web_site::supportPage),

        {.name = "Panel3", .control = Panel3, .place = at(0, 104, 281, 169), .style = win32::flatPanel},
        caption("Label23", Label23, at(8, 6, 94, 19), Text::yourVersionLabel, Panel3, 15),
        value("Label25", Label25, at(106, 10, 60, 13), Caption::value(version), Panel3),
        caption("Label27", Label27, at(8, 28, 272, 19), Text::russianUpdatesLabel, Panel3, 15),
        link("Label24", Label24, at(8, 47, 268, 13), Panel3, web_site::russianDownloadPage),
        // Wider than the panel on one line.
        caption("Label28", Label28, at(8, 66, 268, 34), Text::englishUpdatesLabel, Panel3, 15,
                win32::wrapText),
        link("Label30", Label30, at(8, 101, 268, 13), Panel3, web_site::englishDownloadPage),
        caption("Label29", Label29, at(8, 120, 268, 19), Text::newSkinsLabel, Panel3, 15),
        link("Label26", Label26, at(8, 139, 268, 13), Panel3, web_site::skinsPage),

        navigation("Label1", Label1, 280, 17, Text::aboutBar, [this] { showOnly(Panel1); }),
        navigation("Label18", Label18, 304, 16, Text::updatesBar, [this] { showOnly(Panel3); }),
        navigation("Label2", Label2, 328, 17, Text::feedbackBar, [this] { showOnly(Panel2); }),
        navigation("Label3", Label3, 352, 17, Text::close, [this] { close(); }),
    };
    // When this fails, create returns false before any colours, cursors or hover behaviour are
    // set.
    if (!createControls(std::move(table))) return false;

    // A banner that does not decode leaves the picture empty, showing only its aqua background.
    if (const auto banner = decodeJpeg(aboutBannerJpeg())) Image1.show(*banner, win32::Picture::Fit::natural);
    Image1.setBackground(aqua);
    Image1.pointer.setCursor(IDC_HAND);
    // The panels lie over the banner's last two rows, as they would over any picture of the form.
    SetWindowLongPtrW(Image1.window(), GWL_STYLE,
                      GetWindowLongPtrW(Image1.window(), GWL_STYLE) | WS_CLIPSIBLINGS);
    // HWND_BOTTOM puts the banner under its sibling panels in the z order; with WS_CLIPSIBLINGS it
    // no longer paints over them.
    SetWindowPos(Image1.window(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    for (win32::Panel* panel : {&Panel1, &Panel2, &Panel3})
        panel->setColors(aqua, black);
    // Captions are white and values blue; links keep the colours their style gives them.
    for (StaticLabel* label : {&Label4, &Label6, &Label8, &Label10, &Label12, &Label14, &Label19, &Label20,
                               &Label21, &Label23, &Label27, &Label28, &Label29})
        label->setTextColor(white);
    for (StaticLabel* label : {&Label5, &Label7, &Label9, &Label11, &Label13, &Label16, &Label25})
        label->setTextColor(blue);
    // Pairs a navigation bar with its colour while the pointer is over it: purple for the three
    // panel bars, red for closing.
    struct Hover {
        StaticLabel& label;
        COLORREF entered;
    };
    for (const Hover& bar :
         {Hover{Label1, purple}, Hover{Label18, purple}, Hover{Label2, purple}, Hover{Label3, red}}) {
        StaticLabel& label = bar.label;
        label.setColors(blue, yellow);
        label.pointer.setCursor(IDC_HAND);
        // The handlers hold a reference to the member label, which lives as long as the form, and
        // a copy of the hover colour, since bar exists only for the loop.
        label.pointer.onEnter = [&label, entered = bar.entered] { label.setColors(entered, yellow); };
        label.pointer.onLeave = [&label] { label.setColors(blue, yellow); };
    }
    // The box starts on the information panel.
    showOnly(Panel1);
    return true;
}

void TAboutFrm::selectInformationPanel() {
    showOnly(Panel1);
}

void TAboutFrm::showOnly(win32::Panel& panel) {
    // After each call exactly one of the three panels is visible.
    for (win32::Panel* each : {&Panel1, &Panel2, &Panel3})
        each->setVisible(each == &panel);
}

void TAboutFrm::open(const std::string& address) {
    // The page opens over the main window given to the constructor, not over the about box.
    if (openPage) openPage(mainWindow_, address);
}
