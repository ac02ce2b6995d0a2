// Crafted pictures that once stalled the program or ended it: each is refused with the fallback of
// a damaged skin, or kept, quickly and in little memory.
#include "fake_shell.h"
#include "keyboard/clavant.h"
#include "peak_memory.h"
#include "picture_files.h"
#include "test_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Low byte from x, next byte from y, each scaled to 0..254, third byte 0x40: at width 1200, x =
// 600 gives 600 * 255 / 1200 = 127. A varied picture makes the JPEG data non-trivial.
Bitmap gradient(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, Color(x * 255 / width) | Color(y * 255 / height) << 8 | 0x400000);
    return picture;
}

// Every pixel the same grey, so makeJpegInScans writes every AC scan empty.
Bitmap flat(int width, int height) {
    Bitmap picture(width, height);
    for (auto& p : picture.pixels())
        p = 0x808080;
    return picture;
}

// Encoded once on first use and shared by the two cases that alter it; each alteration works on
// its own copy.
const Bytes& intactJpeg() {
    static const Bytes jpeg = makeJpeg(gradient(1200, 300), JpegKind::baseline, 90);
    return jpeg;
}

// The entropy-coded data cut in its middle, the end-of-image marker right after.
Bytes cutShortBeforeItsEnd(Bytes jpeg) {
    const std::size_t scan = jpegMarkerAt(jpeg, 0xDA), end = jpegMarkerAt(jpeg, 0xD9);
    // The second half of the data up to the end-of-image marker is erased: a scan marker at 600
    // and an end at 10600 remove bytes 5600 to 10599, so the marker follows directly.
    jpeg.erase(jpeg.begin() + std::ptrdiff_t(scan + (end - scan) / 2), jpeg.begin() + std::ptrdiff_t(end));
    return jpeg;
}

Bytes withBytesBeforeItsEnd(Bytes jpeg) {
    const std::size_t end = jpegMarkerAt(jpeg, 0xD9);
    // Three bytes placed just before the end-of-image marker, which stays in place.
    jpeg.insert(jpeg.begin() + std::ptrdiff_t(end), {0x12, 0x34, 0x56});
    return jpeg;
}

struct CraftedSkin {
    const char* name;
    const char* file;
    // Built only when the test runs, so large files are not made while the list is set up.
    std::function<Bytes()> bytes;
    // Whether the loader is expected to keep the picture as the skin rather than fall back.
    bool kept;
};

// At height 300 the keyboard is 1032 wide: a third of it is 344.
const CraftedSkin craftedSkins[] = {
    {"OnePixelWide30000High", "tall.bmp", [] { return emptyRleBmp(1, 30000); }, false},
    {"OnePixelWide8000High", "tall.bmp", [] { return emptyRleBmp(1, 8000); }, false},
    {"NarrowerThanAThirdOfItsKeyboard", "narrow.bmp", [] { return emptyRleBmp(343, 300); }, false},
    {"AThirdOfItsKeyboard", "narrow.bmp", [] { return emptyRleBmp(344, 300); }, true},
    {"Bmp16384Square", "huge.bmp", [] { return emptyRleBmp(16384, 16384); }, false},
    {"Bmp8193Wide", "huge.bmp", [] { return emptyRleBmp(8193, 300); }, false},
    {"Jpeg16384Square", "huge.jpg", [] { return jpegDeclaring(16384, 16384); }, false},
    {"ProgressiveJpegOfManyEmptyScans", "scans.jpg", [] { return makeJpegInScans(flat(1200, 300), 600); },
     false},
    {"JpegCutShortBeforeAMarker", "cut.jpg", [] { return cutShortBeforeItsEnd(intactJpeg()); }, false},
    {"JpegWithBytesBeforeAMarker", "extra.jpg", [] { return withBytesBeforeItsEnd(intactJpeg()); }, true},
};

class CraftedSkinLoading : public testing::TestWithParam<CraftedSkin> {
  protected:
    std::filesystem::path folder = freshTestFolder("crafted-skin");
    FakeShell shell;
    FakeDialogs dialogs;
    FakeClock clock;
    MemoryCanvas canvas{{681, 201}};
    Clavant keyboard;

    void SetUp() override {
        keyboard.services = {&shell, &dialogs, &clock, nullptr};
        // init is given a full path, so the trailing slash only matters to whatever joins
        // programDir with names.
        keyboard.programDir = folder.string() + "/";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

TEST_P(CraftedSkinLoading, EndsQuicklyInLittleMemory) {
    const std::string path = (folder / GetParam().file).string();
    const Bytes bytes = GetParam().bytes();
    writeFile(path, bytes);
    const auto start = std::chrono::steady_clock::now();
    // Growth in peak memory during init alone; when it cannot be measured the result is empty and
    // the memory check below is skipped.
    const auto grown = peakMemoryGrowthKb([&] { keyboard.init(false, &canvas, 681, 201, path); });
    const auto took = std::chrono::steady_clock::now() - start;

    EXPECT_LT(took, std::chrono::seconds(1));
    if (grown) {
        EXPECT_LT(*grown, 64 * 1024) << "kilobytes";
    }
    // The key count is the same whether the picture is kept or refused.
    EXPECT_EQ(keyboard.keyCount, 104);
    if (GetParam().kept) {
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(keyboard.skinFile, path);
    } else {
        EXPECT_EQ(dialogs.messages,
                  (std::vector<std::string>{"Ошибка загрузки скина", "Загружен скин по умолчанию"}));
        EXPECT_EQ(keyboard.skinFile, "");
        // The fallback skin takes the height of 201 passed to init.
        EXPECT_EQ(keyboard.skinHeight, 201);
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CraftedSkinLoading, testing::ValuesIn(craftedSkins),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
