/*
 * Adds a full stop when the last byte, read unsigned, sorts after '.'.
 */
#include "error_message.h"

namespace tarnvell {

std::string WithClosingFullStop(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

}  // namespace tarnvell
