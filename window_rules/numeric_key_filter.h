#pragma once

#include <string_view>

namespace tarnvell {

// What a number field admits.
enum class KeyFilterMode {
    AnyCharacter = 1,   // every key passes
    WholeNumber = 2,    // "+", "-", "0" to "9"
    DecimalNumber = 3,  // "+", "-", the decimal point, "0" to "9"
};

// Decides, before a typed character is inserted into a number field, whether it may go in: `key` is
// left as it is, or becomes the null character (0), which the field drops. The field's text, caret and
// selection are never changed here.
//
// `text` is the field's text before the key and `caretPosition` the start of its selection, both in
// UTF-16 code units as a QLineEdit counts them; `selectionLength` is 0 when nothing is selected.
// `decimalPoint` is the decimal separator that the numbers in the field are parsed with (a BMP
// character: "." or the locale's separator).
//
// The rules, in order; a refused key meets no later rule:
//   1. Escape (27) and Backspace (8) pass, and in AnyCharacter mode every key passes.
//   2. Every other key outside the mode's characters is refused: letters, blanks, other separators,
//      full-width digits, and control characters such as Enter (13) or Ctrl+C, V, X, Z (3, 22, 24, 26).
//   3. A sign is refused where the text already holds a sign and nothing is selected, and wherever the
//      caret is not at the start:  ("", 0) "-" passes;  ("-5", 0) "+" is refused;  ("-5", 0, one
//      character selected) "+" passes;  ("12", 1) "-" is refused.
//   4. In DecimalNumber mode the point is refused where the text already holds one (whatever is
//      selected) and where the caret is at the start:  ("5", 1) "." passes;  ("5", 0) "." and
//      ("5.2", any) "." are refused;  ("-", 1) "." passes.
// Digits pass anywhere, also in front of a sign ("-5" with the caret at 0 takes "3"); such a text is
// left for the conversion to reject.
//
// `maxDecimals` is accepted and deliberately not enforced: the other direction writes results with more
// than four decimals (S at 100.5 °C gives 0.64959 mV), and a technician must be able to type such a
// value back.
void FilterNumericKey(std::u16string_view text, int caretPosition, int selectionLength, char32_t& key,
                      KeyFilterMode mode, int maxDecimals, char32_t decimalPoint);

// The character that a typed key stands for in a number field, before the filter sees it: where the
// decimal separator is not ".", a typed "." (the full stop key or the keypad's decimal key) is that
// separator, so that 100.5 typed under a comma locale reads 100,5 rather than silently 1005. The filter
// then admits it or not by the point rule. Every other key stands for itself.
//   ('.', ',') -> ','    ('.', '.') -> '.'    (',', ',') -> ','    (',', '.') -> ','    ('5', ',') -> '5'
char32_t KeyAsTyped(char32_t key, char32_t decimalPoint);

}  // namespace tarnvell
