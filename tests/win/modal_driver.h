#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

// Runs an action from whichever message loop of this thread runs next: a modal form's own loop
// included, so a test can act inside a show and close it.
void runSoon(std::function<void()> action);

// Answers the message boxes this process shows while it lives, from a thread of its own (a
// message box's loop blocks the thread that shows it): notes each text and presses OK.
class MessageBoxAnswerer {
  public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // The texts seen so far.
    std::vector<std::string> texts() const;

  private:
    std::thread thread_;
    mutable CRITICAL_SECTION lock_;
    std::vector<std::string> texts_;
    HANDLE stop_;
};
