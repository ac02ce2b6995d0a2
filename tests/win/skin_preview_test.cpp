// The skin preview window: a picture at its natural size in a window that fits it, scroll bars
// for one larger than the screen, and the errors of a picture that cannot be shown.
#include "application_window.h"
#include "modal_driver.h"
#include "picture_files.h"
#include "temp_folder.h"

#include "forms/skin_preview_form.h"
#include "keyboard/picture_file.h"
#include "scratch_program_folder.h"
#include "window_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

Size clientSize(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

bool barShown(HWND window, LONG bar) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    return GetScrollBarInfo(window, bar, &info) && !(info.rgstate[0] & STATE_SYSTEM_INVISIBLE);
}

// The picture's pixels that the client area of the box should show with the view at `from`.
bool showsPart(const e2e::Capture& shown, const Bitmap& picture, Point from) {
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (shown.at(x, y) != picture.pixel(from.x + x, from.y + y)) return false;
    return true;
}

std::string bmp(const Bitmap& picture) {
    const std::vector<unsigned char> bytes = makeBmp(picture, 24, false);
    return {bytes.begin(), bytes.end()};
}

RECT workArea() {
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// Every pixel different from its neighbours, so a picture moved or scaled by one pixel shows.
Bitmap patterned(Size size) {
    Bitmap picture(size.width, size.height);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x)
            picture.setPixel(x, y,
                             Color(x & 0xFF) | Color(y & 0xFF) << 8 |
                                 Color(((x >> 8) * 40 + (y >> 8) * 90) & 0xFF) << 16);
    return picture;
}

class SkinPreview : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ShowSkinForm.create(app.handle)); }

    // Shows the window modally and runs act while it shows.
    void whileShown(std::function<void()> act) {
        runSoon([this, act = std::move(act)] {
            act();
            ShowSkinForm.close();
        });
        ShowSkinForm.showModal();
    }

    HWND box() const { return ShowSkinForm.ScrollBox1.window(); }

    ApplicationWindow app;
    TShowSkinForm ShowSkinForm;
    TempFolder folder;
};

TEST_F(SkinPreview, ASkinShowsAtItsNaturalSizeAndTheWindowShrinksForASmallerOne) {
    // A tall skin as wide as the work area leaves room for (the size of the display the tests get
    // varies), then the shipped 201-pixel one.
    const RECT work = workArea();
    const Size tall{std::min(1048, int(work.right - work.left) - 64), 300};
    const std::string tallSkin = folder.write("tall.bmp", bmp(patterned(tall)));
    const std::string woodSkin = utf8Path(e2e::shippedProgramFolder() / "Skin" / "WoodEN.jpg");
    Size previous;
    for (const std::string& path : {tallSkin, woodSkin}) {
        SCOPED_TRACE(path);
        const auto picture = decodePictureFile(path);
        ASSERT_TRUE(picture) << "the build paints " << path;
        const Size size{picture->width(), picture->height()};
        ShowSkinForm.showPicture(path);
        EXPECT_EQ(clientSize(ShowSkinForm.handle()), size);
        EXPECT_EQ(clientSize(box()), size);
        EXPECT_FALSE(barShown(box(), OBJID_HSCROLL) || barShown(box(), OBJID_VSCROLL));
        if (previous.height) {
            EXPECT_LT(size.height, previous.height) << "the skins come largest first";
        }
        previous = size;
        whileShown([&] {
            const e2e::Capture shown = e2e::waitForCapture(box(), [&](const e2e::Capture& c) {
                return showsPart(c, *picture, {0, 0});
            });
            EXPECT_TRUE(showsPart(shown, *picture, {0, 0})) << "the picture is not shown pixel for pixel";
        });
    }
}

TEST_F(SkinPreview, APictureLargerThanTheWorkAreaKeepsItsSizeInAWindowThatFitsAndScrolls) {
    const RECT work = workArea();
    const Size room{work.right - work.left, work.bottom - work.top};
    struct Case {
        const char* name;
        Size size;
        bool horizontal, vertical;
    };
    for (const Case& c : {Case{"both.bmp", {room.width + 300, room.height + 200}, true, true},
                          Case{"wide.bmp", {room.width + 300, 150}, true, false},
                          Case{"tall.bmp", {200, room.height + 50}, false, true}}) {
        SCOPED_TRACE(c.name);
        const Bitmap picture = patterned(c.size);
        ShowSkinForm.showPicture(folder.write(c.name, bmp(picture)));
        EXPECT_EQ(ShowSkinForm.Image1.pictureSize(), c.size);
        EXPECT_EQ(barShown(box(), OBJID_HSCROLL), c.horizontal);
        EXPECT_EQ(barShown(box(), OBJID_VSCROLL), c.vertical);
        // A direction that fits is shown whole, its bar's room added.
        const Size view = clientSize(box());
        if (!c.horizontal) {
            EXPECT_EQ(view.width, c.size.width);
        }
        if (!c.vertical) {
            EXPECT_EQ(view.height, c.size.height);
        }
        whileShown([&] {
            RECT frame;
            GetWindowRect(ShowSkinForm.handle(), &frame);
            EXPECT_TRUE(frame.left >= work.left && frame.top >= work.top && frame.right <= work.right &&
                        frame.bottom <= work.bottom)
                << "the window leaves the work area";
            // Scrolled to the far corner, the picture's last pixels are the view's last.
            SendMessageW(box(), WM_HSCROLL, SB_BOTTOM, 0);
            SendMessageW(box(), WM_VSCROLL, SB_BOTTOM, 0);
            const Point corner{c.size.width - view.width, c.size.height - view.height};
            EXPECT_EQ(ShowSkinForm.ScrollBox1.position(), corner);
            RedrawWindow(ShowSkinForm.handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            const e2e::Capture shown = e2e::waitForCapture(
                box(), [&](const e2e::Capture& s) { return showsPart(s, picture, corner); });
            EXPECT_TRUE(showsPart(shown, picture, corner)) << "the view does not end at the picture's corner";
        });
    }
    // The next picture starts at its top-left corner, in a window fitted to it.
    ShowSkinForm.showPicture(folder.write("small.bmp", bmp(patterned({120, 90}))));
    EXPECT_EQ(clientSize(ShowSkinForm.handle()), (Size{120, 90}));
    EXPECT_EQ(ShowSkinForm.ScrollBox1.position(), (Point{0, 0}));
    EXPECT_FALSE(barShown(box(), OBJID_HSCROLL) || barShown(box(), OBJID_VSCROLL));
}

TEST_F(SkinPreview, APictureThatCannotBeShownThrowsNamingItAndTheWindowStaysAsItWas) {
    const Bitmap good = patterned({300, 120});
    ShowSkinForm.showPicture(folder.write("good.bmp", bmp(good)));
    std::string truncated = bmp(good);
    truncated.resize(100);
    const std::vector<std::string> paths{
        "",
        folder.file("нет такого.jpg"),
        folder.write("текст.jpg", "not a picture"),
        folder.write("обрезан.bmp", truncated),
        utf8Path(folder.path()), // a folder
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        try {
            ShowSkinForm.showPicture(path);
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            const std::string message = error.what();
            EXPECT_NE(message, "");
            if (!path.empty()) {
                EXPECT_NE(message.find(path), std::string::npos) << message;
            }
        }
        EXPECT_FALSE(IsWindowVisible(ShowSkinForm.handle()));
        EXPECT_EQ(clientSize(ShowSkinForm.handle()), (Size{300, 120}));
        EXPECT_EQ(ShowSkinForm.Image1.pictureSize(), (Size{300, 120}));
    }
}

TEST(ScrollBoxSize, TheContentWholeOrTheRoomWithABarForEachDirectionThatDoesNotFit) {
    const Size room{1000, 700}, bars{17, 15};
    struct Case {
        Size content, box;
    };
    for (const Case& c : {
             Case{{1000, 700}, {1000, 700}}, // fits exactly: no bars
             Case{{400, 300}, {400, 300}},
             Case{{1500, 300}, {1000, 315}}, // too wide: the height takes the bar
             Case{{1500, 690}, {1000, 700}}, // ... and the bar makes it too high as well
             Case{{400, 900}, {417, 700}},   // too high: the width takes the bar
             Case{{990, 900}, {1000, 700}},  // ... and the bar makes it too wide as well
             Case{{1500, 900}, {1000, 700}},
         }) {
        SCOPED_TRACE(testing::Message() << c.content.width << "x" << c.content.height);
        EXPECT_EQ(win32::scrollBoxSize(c.content, room, bars), c.box);
    }
}

} // namespace
