#pragma once

#include <functional>
#include <string_view>

namespace tarnvell::ui {

// What the two windows ask of the program they run in: the one error boundary that every event handler
// runs through, and the two kinds of information box. The application provides them (app/); the windows
// only say what is to be run or shown.
class ProgramServices {
public:
    // Runs an event handler. An exception that escapes it is shown to the user in the error box and goes
    // no further; the result is then false. What the handler did before the exception stays done.
    virtual bool RunHandler(const std::function<void()>& handler) noexcept = 0;

    // An information box with one button "确定" that belongs to the application: no window of the program
    // takes input until it is closed. Texts are UTF-8.
    virtual void ShowInformation(std::string_view title, std::string_view text) = 0;

    // An information box with one button "确定" that belongs to no window: it disables nothing, every
    // window goes on taking input, and it may fall behind them. Returns when this box is closed; the
    // program's events, handlers that open more such boxes included, run meanwhile.
    virtual void ShowOwnerlessInformation(std::string_view title, std::string_view text) = 0;

protected:
    ~ProgramServices() = default;
};

}  // namespace tarnvell::ui
