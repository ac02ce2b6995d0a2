/*
 * A modal text prompt. inputQuery builds an InputBox, and create lays out the form and its
 * controls. ask then fills the edit box with the preset and runs the form modally. OK stores the
 * edit's text in confirmed_ and closes; Cancel only closes, so confirmed_ stays nullopt. ask must
 * follow a successful create.
 */
#include "platform/win32/input_box.h"

#include "platform/win32/edit_box.h"
#include "platform/win32/form.h"
#include "platform/win32/push_button.h"
#include "platform/win32/static_label.h"

namespace win32 {

namespace {

class InputBox : public Form {
  public:
    bool create(HWND owner, Text caption, Text prompt) {
        // The client area is 300 by 92; every control place below lies inside it (right edges at
        // 292, buttons ending at 83).
        if (!createForm(owner, {caption, {300, 92}})) return false;
        if (!createControls({
                {.name = "Prompt", .control = prompt_, .place = at(8, 8, 284, 16), .caption = prompt},
                {.name = "Edit", .control = edit_, .place = at(8, 26, 284, 21), .tab = 0},
                {.name = "OK",
                 .control = ok_,
                 .place = at(136, 58, 75, 25),
                 .caption = Text::ok,
                 .event = [this] { confirm(); },
                 .tab = 1},
                {.name = "Cancel",
                 .control = cancel_,
                 .place = at(217, 58, 75, 25),
                 .caption = Text::cancel,
                 .event = [this] { close(); },
                 .tab = 2},
            }))
            return false;
        // Enter pressed in the edit box works the OK button, so typing a value and pressing Enter
        // confirms it.
        setDefaultButton(ok_);
        return true;
    }

    std::optional<std::string> ask(const std::string& preset) {
        edit_.setValue(preset);
        // Selects the whole preset (0 to -1), so the first key typed replaces it.
        SendMessageW(edit_.window(), EM_SETSEL, 0, -1);
        // Returns once the form closes, by either button or by the window's close box; only
        // confirm sets confirmed_.
        showModal();
        return confirmed_;
    }

  private:
    void confirm() {
        confirmed_ = edit_.value();
        close();
    }

    StaticLabel prompt_;
    EditBox edit_;
    PushButton ok_, cancel_;
    std::optional<std::string> confirmed_;
};

} // namespace

std::optional<std::string> inputQuery(HWND owner, Text caption, Text prompt, const std::string& preset) {
    InputBox box;
    if (!box.create(owner, caption, prompt)) return std::nullopt;
    return box.ask(preset);
}

} // namespace win32
