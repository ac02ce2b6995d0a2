// The about box: its panels and navigation bars, their fonts and colours, and the links, which
// all open their pages through one routine.
#include "application_window.h"
#include "modal_driver.h"

#include "forms/about_form.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using win32::Panel;
using win32::StaticLabel;

constexpr COLORREF blue = 0xFF0000, yellow = 0x00FFFF, white = 0xFFFFFF, purple = 0x800080, red = 0x0000FF;

struct Colors {
    COLORREF text;
    COLORREF background;
    bool operator==(const Colors&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Colors& c) {
    return out << std::hex << "text " << c.text << " on " << c.background;
}

// The colours the label's parent gives it to draw with, as Windows asks for them.
Colors colorsOf(const StaticLabel& label) {
    // A memory DC serves as a scratch target. The parent's WM_CTLCOLORSTATIC handler sets its
    // colours on the DC, and reading them back shows what the label will be drawn with, without
    // painting anything.
    const HWND window = label.window();
    const HDC dc = CreateCompatibleDC(nullptr);
    // The message goes to the parent, not the label, because Windows asks a static control's
    // parent for its colours. wParam carries the DC and lParam the control.
    SendMessageW(GetParent(window), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(window));
    // Only the colours left on the DC are read. The brush the handler returns is dropped, so
    // nothing here checks the fill brush.
    const Colors colors{GetTextColor(dc), GetBkColor(dc)};
    DeleteDC(dc);
    return colors;
}

LOGFONTW fontOf(HWND control) {
    LOGFONTW font{};
    // The font handle comes from the control's WM_GETFONT. The LOGFONTW starts zeroed, so if
    // GetObjectW fills nothing, the face and height checks fail instead of reading garbage.
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The room the label's text takes in its font, on one line or, for a label that wraps, broken
// at words within the label's width.
Size textExtent(const StaticLabel& label) {
    const HWND window = label.window();
    RECT room;
    GetClientRect(window, &room);
    // End-ellipsis labels cut their text to one line, so they are measured on a single line. Every
    // other label is measured as wrapping within its width.
    const bool wraps = !(GetWindowLongPtrW(window, GWL_STYLE) & SS_ENDELLIPSIS);
    const HDC dc = GetDC(window);
    // The label's own font must be selected to measure in it. The object it replaces is kept so it
    // can be put back before the DC is released.
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    const std::wstring text = label.text();
    // With DT_CALCRECT, DrawTextW draws nothing and resizes room instead. For word breaking it
    // keeps the width and grows the height to the lines needed, though a single word wider than
    // the label still widens room. DT_NOPREFIX stops an ampersand from being taken as a mnemonic.
    DrawTextW(dc, text.c_str(), int(text.size()), &room,
              DT_CALCRECT | DT_NOPREFIX | (wraps ? DT_WORDBREAK : DT_SINGLELINE));
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return {room.right - room.left, room.bottom - room.top};
}

// The cursor a control asks for when the pointer rests on it.
HCURSOR cursorOver(HWND control) {
    // The cursor is cleared first, so a control that ignores WM_SETCURSOR leaves null. The hand
    // comparison then fails rather than passing on a hand left by an earlier control.
    SetCursor(nullptr);
    // The message stands for the pointer moving over the client area: HTCLIENT in the low word and
    // WM_MOUSEMOVE in the high word.
    SendMessageW(control, WM_SETCURSOR, reinterpret_cast<WPARAM>(control),
                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return GetCursor();
}

void click(HWND control) {
    // Press and release are sent at client point (2, 2), so the control's handlers run before
    // click returns.
    SendMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
}

class AboutBox : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(AboutFrm.create(app.handle));
        // openPage is replaced so that links record the owner and address instead of opening
        // anything. The last test compares this record.
        AboutFrm.openPage = [this](HWND owner, const std::string& address) {
            opened.emplace_back(owner, address);
        };
    }
    // Only mainWindow is destroyed here. The application window goes with ApplicationWindow's
    // destructor, which runs after TearDown.
    void TearDown() override { DestroyWindow(mainWindow); }

    // The names of the panels that show.
    std::vector<std::string> shownPanels() const {
        std::vector<std::string> names;
        // The names come in a fixed order. A result with two names means two panels show at once,
        // which the tests count as a failure.
        for (const auto& [name, panel] :
             {std::pair{"Panel1", &AboutFrm.Panel1}, std::pair{"Panel2", &AboutFrm.Panel2},
              std::pair{"Panel3", &AboutFrm.Panel3}})
            if (panel->visible()) names.push_back(name);
        return names;
    }

    // Members initialise in declaration order. app comes first so mainWindow has an owner, and
    // mainWindow comes before the form so the form receives a real handle.
    ApplicationWindow app;
    HWND mainWindow = CreateWindowExW(0, L"STATIC", L"main", WS_POPUP, 0, 0, 100, 50, app.handle, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
    TAboutFrm AboutFrm{mainWindow};
    std::vector<std::pair<HWND, std::string>> opened;
};

TEST_F(AboutBox, CaptionsValuesLinksAndBarsHaveTheirFontsAndColoursAndTheirTextFits) {
    TAboutFrm& f = AboutFrm;
    struct Look {
        std::vector<const StaticLabel*> labels;
        const wchar_t* face;
        int pixels;
        bool bold, underline;
        Colors colors;
    };
    // In COLORREF this is green plus blue.
    const COLORREF aqua = 0xFFFF00;
    // Each Look groups labels that must share one font and one colour pair. The underlined group
    // holds the links and the bold group the navigation bars, as the later tests use them.
    const std::vector<Look> looks{
        {{&f.Label4, &f.Label6, &f.Label8, &f.Label10, &f.Label12, &f.Label14},
         L"Times New Roman",
         16,
         false,
         false,
         {white, aqua}},
        {{&f.Label19, &f.Label20, &f.Label21, &f.Label23, &f.Label27, &f.Label28, &f.Label29},
         L"Times New Roman",
         15,
         false,
         false,
         {white, aqua}},
        {{&f.Label5, &f.Label7, &f.Label9, &f.Label11, &f.Label13, &f.Label16, &f.Label25},
         L"MS Sans Serif",
         11,
         false,
         false,
         {blue, aqua}},
        {{&f.Label15, &f.Label17, &f.Label22, &f.Label24, &f.Label30, &f.Label26},
         L"MS Sans Serif",
         11,
         false,
         true,
         {blue, aqua}},
        {{&f.Label1, &f.Label18, &f.Label2, &f.Label3}, L"Arial", 13, true, false, {yellow, blue}},
    };
    for (const Look& look : looks)
        for (const StaticLabel* label : look.labels) {
            // Tracing by the label's text names the failing label in the message.
            SCOPED_TRACE(testing::Message() << label->text());
            const LOGFONTW font = fontOf(label->window());
            EXPECT_STREQ(font.lfFaceName, look.face);
            // A negative lfHeight gives the character height in pixels, so a look of 16 pixels
            // expects -16.
            EXPECT_EQ(font.lfHeight, -look.pixels);
            // Any weight from FW_BOLD up counts as bold; anything lighter counts as not bold.
            EXPECT_EQ(font.lfWeight >= FW_BOLD, look.bold);
            EXPECT_EQ(font.lfUnderline != 0, look.underline);
            EXPECT_EQ(colorsOf(*label), look.colors);
            RECT place;
            GetClientRect(label->window(), &place);
            const Size text = textExtent(*label);
            // GetClientRect puts left and top at zero, so right and bottom are the label's width
            // and height. The text fits when its measured extent is no larger than both.
            EXPECT_TRUE(text.width <= place.right && text.height <= place.bottom)
                << "the text is cut off: it takes " << text.width << "x" << text.height;
        }
}

TEST_F(AboutBox, TheBannerLinksAndBarsShowTheHandAndTheBannerItsHint) {
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    for (const HWND control : {AboutFrm.Image1.window(), AboutFrm.Label15.window(), AboutFrm.Label17.window(),
                               AboutFrm.Label22.window(), AboutFrm.Label24.window(),
                               AboutFrm.Label30.window(), AboutFrm.Label26.window(), AboutFrm.Label1.window(),
                               AboutFrm.Label18.window(), AboutFrm.Label2.window(), AboutFrm.Label3.window()})
        EXPECT_EQ(cursorOver(control), hand);
    // A caption is the counter-example: it shows the hand is not given to every label.
    EXPECT_NE(cursorOver(AboutFrm.Label4.window()), hand);
    EXPECT_EQ(AboutFrm.hints().textOf(AboutFrm.handle(), AboutFrm.Image1.window()),
              L"Перейти на http://marlowin.example.org/");
    // The banner picture's size in pixels.
    EXPECT_EQ(AboutFrm.Image1.pictureSize(), (Size{275, 106}));
}

TEST_F(AboutBox, EachNavigationBarLeavesExactlyOnePanelShown) {
    // Only the first panel shows when the form is made, before any bar is clicked.
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"Panel1"}) << "as made";
    struct Case {
        const StaticLabel& bar;
        const char* panel;
    };
    // Each bar twice: choosing the panel that shows changes nothing.
    for (const Case& c : {Case{AboutFrm.Label18, "Panel3"}, Case{AboutFrm.Label18, "Panel3"},
                          Case{AboutFrm.Label2, "Panel2"}, Case{AboutFrm.Label2, "Panel2"},
                          Case{AboutFrm.Label1, "Panel1"}, Case{AboutFrm.Label1, "Panel1"}}) {
        SCOPED_TRACE(testing::Message() << c.bar.text());
        click(c.bar.window());
        EXPECT_EQ(shownPanels(), std::vector<std::string>{c.panel});
    }
    // Bars switch panels only and never go through openPage.
    EXPECT_TRUE(opened.empty());
}

TEST_F(AboutBox, ABarLightsUpUnderThePointerAndTurnsBlueWhenItLeaves) {
    struct Case {
        StaticLabel& bar;
        COLORREF lit;
    };
    for (const Case& c : {Case{AboutFrm.Label1, purple}, Case{AboutFrm.Label18, purple},
                          Case{AboutFrm.Label2, purple}, Case{AboutFrm.Label3, red}}) {
        SCOPED_TRACE(testing::Message() << c.bar.text());
        SendMessageW(c.bar.window(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(colorsOf(c.bar), (Colors{yellow, c.lit}));
        // A second move at a nearby point checks that the light holds while the pointer stays,
        // rather than toggling on each move.
        SendMessageW(c.bar.window(), WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));
        EXPECT_EQ(colorsOf(c.bar), (Colors{yellow, c.lit}));
        // Sending WM_MOUSELEAVE directly stands in for the leave notification the system would
        // send.
        SendMessageW(c.bar.window(), WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(colorsOf(c.bar), (Colors{yellow, blue}));
    }
}

TEST_F(AboutBox, CloseAndTheCloseBoxOnlyHideTheBox) {
    for (const bool closeBox : {false, true}) {
        bool shown = false, closed = false;
        // The callback runs while showModal's loop is running, so it sees the box shown and can
        // end the show.
        runSoon([&] {
            shown = IsWindowVisible(AboutFrm.handle()) != FALSE;
            if (closeBox)
                SendMessageW(AboutFrm.handle(), WM_CLOSE, 0, 0);
            else
                click(AboutFrm.Label3.window());
            closed = !AboutFrm.isShowing();
            // Closing here when the box is still showing lets showModal return, so a failure is
            // reported instead of blocking.
            if (!closed) AboutFrm.close(); // fails below instead of hanging
        });
        AboutFrm.showModal();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(IsWindowVisible(AboutFrm.handle()));
        // The window still exists after the show, so the form can be shown again without being
        // created again.
        EXPECT_TRUE(IsWindow(AboutFrm.handle()));
    }
}

TEST_F(AboutBox, EveryLinkOpensItsAddressThroughTheOneRoutineOverTheMainWindow) {
    // Links are clicked inside a modal show, as a user would click them.
    runSoon([&] {
        click(AboutFrm.Image1.window());
        for (const StaticLabel* link : {&AboutFrm.Label15, &AboutFrm.Label17, &AboutFrm.Label22,
                                        &AboutFrm.Label24, &AboutFrm.Label30, &AboutFrm.Label26})
            click(link->window());
        AboutFrm.close();
    });
    AboutFrm.showModal();
    const std::string site = "http://marlowin.example.org/";
    // The entries follow the click order: the banner first, then the links. The banner and the
    // first link open the same page. Every owner is mainWindow, not the application window the
    // form was created under.
    const std::vector<std::pair<HWND, std::string>> expected{
        {mainWindow, site},
        {mainWindow, site},
        {mainWindow, "mailto:team@marlowin.example.org"},
        {mainWindow, site + "Information.cgi?type=support"},
        {mainWindow, site + "Soft.cgi?type=File&id=9"},
        {mainWindow, site + "Soft.cgi?type=File&id=11"},
        {mainWindow, site + "Doc.cgi"},
    };
    EXPECT_EQ(opened, expected);
    // Each link shows what it opens.
    EXPECT_EQ(AboutFrm.Label15.text(), L"marlowin.example.org/");
    EXPECT_EQ(AboutFrm.Label17.text(), L"team@marlowin.example.org");
}

TEST_F(AboutBox, TheMainWindowOpensItOnTheInformationPanelWhicheverWasShownLast) {
    // Each pass first leaves a panel other than the first one showing. The information panel must
    // still show on the next opening.
    for (const StaticLabel* bar : {&AboutFrm.Label2, &AboutFrm.Label18}) {
        SCOPED_TRACE(testing::Message() << bar->text());
        runSoon([&] {
            click(bar->window());
            click(AboutFrm.Label3.window());
        });
        AboutFrm.showModal();
        // The switch to another panel must have happened, or the second show proves nothing.
        ASSERT_NE(shownPanels(), std::vector<std::string>{"Panel1"});

        std::vector<std::string> shownOnOpening;
        // This is called between shows, as the main window does before opening the box.
        AboutFrm.selectInformationPanel();
        runSoon([&] {
            shownOnOpening = shownPanels();
            AboutFrm.close();
        });
        AboutFrm.showModal();
        EXPECT_EQ(shownOnOpening, std::vector<std::string>{"Panel1"});
    }
}

} // namespace
