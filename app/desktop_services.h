#pragma once

#include "windows/program_services.h"

namespace tarnvell::ui {

// What the windows ask of the program, as the desktop program gives it: the error boundary and the
// message boxes of message_boxes.h.
class DesktopServices : public ProgramServices {
public:
    // The one place where exceptions are caught before they could reach Qt's event loop: an exception
    // that escapes a handler is shown in the error box, and the program goes on with the next event.
    bool RunHandler(const std::function<void()>& handler) noexcept override;

    void ShowInformation(std::string_view title, std::string_view text) override;
    void ShowOwnerlessInformation(std::string_view title, std::string_view text) override;
};

}  // namespace tarnvell::ui
