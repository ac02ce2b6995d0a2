/*
 * Runs queued actions from thread timers and answers message boxes from a watcher thread. runSoon
 * stores each action under the id of a new one-millisecond timer. runPending is called by
 * whichever loop dispatches that timer's message; it kills the timer and runs the action once.
 * MessageBoxAnswerer polls every 20 ms until its stop event is set, records each box's text under
 * the critical section and presses OK.
 */
#include "modal_driver.h"

#include "message_boxes.h"

#include <map>

namespace {

std::map<UINT_PTR, std::function<void()>>& pendingActions() {
    static std::map<UINT_PTR, std::function<void()>> actions;
    return actions;
}

void CALLBACK runPending(HWND, UINT, UINT_PTR id, DWORD) {
    // The timer is killed first, so it cannot fire again while the action runs its own message
    // loop.
    KillTimer(nullptr, id);
    const auto found = pendingActions().find(id);
    if (found == pendingActions().end()) return;
    // The action is moved out and its entry erased before it runs, so an action that calls runSoon
    // changes the map only after its own entry is gone.
    const std::function<void()> action = std::move(found->second);
    pendingActions().erase(found);
    action();
}

} // namespace

void runSoon(std::function<void()> action) {
    const UINT_PTR id = SetTimer(nullptr, 0, 1, &runPending);
    pendingActions()[id] = std::move(action);
}

MessageBoxAnswerer::MessageBoxAnswerer() : stop_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
    InitializeCriticalSection(&lock_);
    thread_ = std::thread([this] {
        while (WaitForSingleObject(stop_, 20) == WAIT_TIMEOUT) {
            for (const HWND box : e2e::messageBoxesOf(GetCurrentProcessId())) {
                const std::string text = e2e::messageBoxText(box);
                EnterCriticalSection(&lock_);
                texts_.push_back(text);
                LeaveCriticalSection(&lock_);
                e2e::pressButton(box, IDOK);
                // Until it has gone, so it is noted once.
                for (int i = 0; i < 250 && IsWindow(box) && IsWindowVisible(box); ++i)
                    Sleep(20);
            }
        }
    });
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    SetEvent(stop_);
    thread_.join();
    CloseHandle(stop_);
    DeleteCriticalSection(&lock_);
}

std::vector<std::string> MessageBoxAnswerer::texts() const {
    EnterCriticalSection(&lock_);
    std::vector<std::string> texts = texts_;
    LeaveCriticalSection(&lock_);
    return texts;
}
