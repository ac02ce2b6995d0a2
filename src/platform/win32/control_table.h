#pragma once

#include "platform/geometry.h"
#include "platform/win32/control.h"
#include "texts/ui_text.h"

#include <windows.h>

#include <functional>
#include <string>

namespace win32 {

// How a row of a form's table wants its control to look and behave.
enum ControlStyle : unsigned {
    plainStyle = 0,
    alignRight = 1u << 0,
    alignCentre = 1u << 1,
    boldText = 1u << 2,
    readOnly = 1u << 3,
    // Blue underlined text under a hand cursor: a label that opens a page.
    linkText = 1u << 4,
    // A panel without the raised edge that sets a form's panels off.
    flatPanel = 1u << 5,
    // A label whose text goes on over more lines at word breaks when its place is too narrow.
    wrapText = 1u << 6,
};

// A face or size of its own for a control's text; what is left out is the form's.
struct FontSpec {
    const wchar_t* face = nullptr;
    int pixels = 0;
};

// One control of a form as the form's design lists it.
struct ControlRow {
    const char* name;
    Control& control;
    Rect place; // client pixels of the parent
    Caption caption = {};
    unsigned style = plainStyle;
    Caption hint = {};
    std::function<void()> event = {};
    // Place in the tab order, from 0; noTab for controls the Tab key passes over.
    int tab = noTab;
    // A panel of the same table that holds the control; none: the form itself.
    Control* parent = nullptr;
    HBITMAP glyph = nullptr;
    FontSpec font = {};

    static constexpr int noTab = -1;
};

inline Rect at(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

} // namespace win32
