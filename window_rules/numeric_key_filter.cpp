/*
 * Decides whether a typed key may enter a number field; a refused key is set to Null. Small
 * helpers classify digits and signs and search the UTF-16 text, and KeyAsTyped turns a full stop
 * into the separator before the filter runs.
 */
#include "window_rules/numeric_key_filter.h"

namespace tarnvell {
namespace {

constexpr char32_t Null = 0;
constexpr char32_t Backspace = 8;
constexpr char32_t Escape = 27;

bool IsDigit(char32_t key) { return key >= U'0' && key <= U'9'; }
bool IsSign(char32_t key) { return key == U'+' || key == U'-'; }

bool Holds(std::u16string_view text, char32_t character) {
    // A character above 0xFFFF is never one UTF-16 unit, so it counts as absent instead of being
    // truncated into a false match.
    return character <= 0xFFFF && text.find(static_cast<char16_t>(character)) != std::u16string_view::npos;
}

}  // namespace

void FilterNumericKey(std::u16string_view text, int caretPosition, int selectionLength, char32_t& key,
                      KeyFilterMode mode, [[maybe_unused]] int maxDecimals, char32_t decimalPoint) {
    if (key == Escape || key == Backspace || mode == KeyFilterMode::AnyCharacter) {
        return;
    }
    const bool isPoint = mode == KeyFilterMode::DecimalNumber && key == decimalPoint;
    if (!IsSign(key) && !IsDigit(key) && !isPoint) {
        key = Null;
        return;
    }
    if (IsSign(key)) {
        const bool textHoldsSign = Holds(text, U'-') || Holds(text, U'+');
        if ((textHoldsSign && selectionLength == 0) || caretPosition > 0) {
            key = Null;
        }
        return;
    }
    if (isPoint && (Holds(text, decimalPoint) || caretPosition == 0)) {
        key = Null;
    }
}

char32_t KeyAsTyped(char32_t key, char32_t decimalPoint) { return key == U'.' ? decimalPoint : key; }

}  // namespace tarnvell
