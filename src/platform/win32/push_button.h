#pragma once

#include "platform/win32/control.h"

namespace win32 {

// A push button (BUTTON) with a caption, a glyph, or a glyph left of its caption. Its event: a click.
class PushButton : public SystemControl {
  public:
    PushButton() = default;
    ~PushButton() override;

    bool create(const ControlSetup& setup) override;
    std::optional<LRESULT> command(WORD code) override;
    // A premultiplied 32-bit bitmap; the button keeps a copy.
    void setGlyph(HBITMAP glyph);
    bool hasGlyph() const { return glyphs_ != nullptr; }

  private:
    HIMAGELIST glyphs_ = nullptr;
};

} // namespace win32
