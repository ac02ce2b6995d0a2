/*
 * Fakes for the application's main window and desktop session that keep each request in public
 * fields. A test sets what the window and desktop report and then reads back what the application
 * asked of them.
 */
#pragma once

#include "app/keyboard_application.h"

#include <map>
#include <string>

class FakeMainWindow : public MainWindowControl {
  public:
    Point at{-1, -1};
    Size size{681, 254};
    Size screen{1024, 768};
    Rect workArea{0, 0, 1024, 728};
    /* The last rectangle given to workAreaNear; the answer is always workArea, whatever is asked. */
    Rect askedNear{};
    bool toolBar = true;
    int progressMax = -1, progress = -1;
    int textsShown = 0;

    Point position() override { return at; }
    void moveTo(Point topLeft) override { at = topLeft; }
    Size windowSize() override { return size; }
    Size screenSize() override { return screen; }
    Rect workAreaNear(Rect window) override {
        askedNear = window;
        return workArea;
    }
    void setToolBarVisible(bool visible) override {
        /* Only going from shown to hidden shrinks the window, by 36 pixels: 254 becomes 218,
           hiding again keeps 218, and showing never grows it back. */
        if (toolBar && !visible) size.height -= 36;
        toolBar = visible;
    }
    void setProgressRange(int maximum) override { progressMax = maximum; }
    void setProgressPosition(int position) override { progress = position; }
    void showTexts() override { ++textsShown; }
};

class FakeDesktop : public DesktopSession {
  public:
    std::string program = "D:\\Marlowin\\Marlowin.exe";
    std::map<std::string, std::string> runValues;
    AutorunWrite nextWrite = AutorunWrite::written;
    int toolWindowCalls = 0;

    std::string programPath() override { return program; }
    void setToolWindowStyle() override { ++toolWindowCalls; }
    AutorunWrite writeAutorunValue(const std::string& name, const std::string& command) override {
        /* Any other nextWrite is returned as it is and leaves runValues untouched. */
        if (nextWrite == AutorunWrite::written) runValues[name] = command;
        return nextWrite;
    }
    void deleteAutorunValue(const std::string& name) override { runValues.erase(name); }
    void showWindows(WindowHandle) override {}
    void hideWindows(WindowHandle) override {}
};
