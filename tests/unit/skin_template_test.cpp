// The templates an artist draws a skin on, as the build paints them into the program folder.
#include "keyboard/layout.h"
#include "platform/image_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// Outline colours as the decoder gives them (0x00BBGGRR): bindable keys, and keys that are only
// part of the picture.
constexpr Color bindableOutline = 0x8C4E1F, decorationOutline = 0x7A7A7A, ground = 0xFFFFFF;

Bitmap shippedTemplate(const char* file) {
    std::ifstream in(std::string(MARLOWIN_PROGRAM_DIR) + "/Skin/" + file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    auto picture = decodeBmp({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    if (!picture) ADD_FAILURE() << file << " is missing or does not decode";
    return picture.value_or(Bitmap());
}

struct TemplateCase {
    const char* file;
    int height;
};

class SkinTemplate : public testing::TestWithParam<TemplateCase> {};

// Every key's outline lies exactly on its rectangle for the template's height, in the colour that
// tells whether the key can be bound, with the ground just outside it.
TEST_P(SkinTemplate, OutlinesEveryKeyOnItsRectangleForItsHeight) {
    const Bitmap picture = shippedTemplate(GetParam().file);
    ASSERT_EQ(picture.height(), GetParam().height);
    const auto keys = layoutKeys(GetParam().height);
    for (int i = 0; i < layoutKeyCount; ++i) {
        SCOPED_TRACE(testing::Message() << "key " << i);
        const Rect& k = keys[std::size_t(i)];
        ASSERT_LE(k.right, picture.width());
        const KeyInfo& info = keyTable[std::size_t(i)];
        const Color outline = info.active && info.code != 0 ? bindableOutline : decorationOutline;
        // A quarter of the way along each side: the names and numbers sit in the middle.
        const int x = k.left + (k.right - k.left) / 4, y = k.top + (k.bottom - k.top) / 4;
        EXPECT_EQ(picture.pixel(k.left, y), outline);
        EXPECT_EQ(picture.pixel(k.right - 1, y), outline);
        EXPECT_EQ(picture.pixel(x, k.top), outline);
        EXPECT_EQ(picture.pixel(x, k.bottom - 1), outline);
        EXPECT_EQ(picture.pixel(k.left - 1, y), ground);
        EXPECT_EQ(picture.pixel(k.right, y), ground);
        EXPECT_EQ(picture.pixel(x, k.top - 1), ground);
        EXPECT_EQ(picture.pixel(x, k.bottom), ground);
        EXPECT_NE(picture.pixel(k.left + 1, y), outline) << "the outline is thicker than one pixel";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SkinTemplate,
                         testing::Values(TemplateCase{"Template.bmp", 201},
                                         TemplateCase{"Template300.bmp", 300}),
                         [](const auto& info) { return std::to_string(info.param.height); });

} // namespace
