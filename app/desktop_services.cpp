#include "app/desktop_services.h"

#include <exception>
#include <string>

#include "app/message_boxes.h"
#include "core/number_text.h"

namespace tarnvell::ui {

bool DesktopServices::RunHandler(const std::function<void()>& handler) noexcept {
    std::string message;
    std::size_t keptPlace = std::string_view::npos;
    try {
        handler();
        return true;
    } catch (const EConvertError& error) {
        message = error.Message();        // Message() keeps a NUL that the text may hold
        keptPlace = 1 + error.StopsAt();  // the text is quoted from the message's second byte on
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
        message = "未知错误";
    }
    // Shown once the exception is finished with, so that handlers running in the box's own event loop
    // start afresh.
    ShowErrorMessage(message, keptPlace);
    return false;
}

void DesktopServices::ShowInformation(std::string_view title, std::string_view text) {
    ShowApplicationMessage(QMessageBox::Information, title, text);
}

void DesktopServices::ShowOwnerlessInformation(std::string_view title, std::string_view text) {
    ShowOwnerlessMessage(title, text);
}

}  // namespace tarnvell::ui
