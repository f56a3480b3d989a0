// The core as the page's WebAssembly module: the two conversions as the window's number fields show
// them, the catalogue, the description lines and the key filter. The page writes a text into the input
// buffer (UTF-8, or UTF-16 for the key filter), calls a function and reads the answer from the result
// buffer.
//
// The module is built without exceptions (web/CMakeLists.txt): a text that is no number comes back as
// a value (TryOtherFieldAfterChange), and a graduation index is checked before anything uses it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/graduation_catalogue.h"
#include "core/number_text.h"
#include "window_rules/about_texts.h"
#include "window_rules/description_lines.h"
#include "window_rules/error_message.h"
#include "window_rules/number_fields.h"
#include "window_rules/numeric_key_filter.h"

namespace {

using namespace tarnvell;

std::vector<char> input;
std::string result;

// The window's error box shows at most this many characters of a message.
constexpr std::size_t LongestShownMessage = 300;
// As many decimals as the window's fields are given; the filter does not enforce it.
constexpr int MaxDecimals = 4;

std::string_view InputText(std::uint32_t length) { return {input.data(), length}; }

// The page sends only the selector's indices, 0 to 16. Any other stops the call with a trap, which the
// page sees as a thrown WebAssembly.RuntimeError.
GraduationIndex CheckedGraduation(int graduation) {
    if (!IsGraduationIndex(graduation)) __builtin_trap();
    return graduation;
}

// The answers of tv_convert.
enum ConvertStatus : int { Shown = 0, ShownInRed = 1, NoNumber = 2 };

}  // namespace

extern "C" {

// A buffer of at least `size` bytes for the next call's text.
[[clang::export_name("tv_input")]] char* TvInput(std::uint32_t size) {
    if (input.size() < size) input.resize(size);
    return input.data();
}

[[clang::export_name("tv_result")]] const char* TvResult() { return result.data(); }
[[clang::export_name("tv_result_length")]] std::uint32_t TvResultLength() {
    return static_cast<std::uint32_t>(result.size());
}

// The user changed the temperature field (signalField 0) or the signal field (1) to the input text:
// the result is what the other field shows, in the normal colour (Shown) or red; for a text that is no
// number (NoNumber) it is the error message.
[[clang::export_name("tv_convert")]] int TvConvert(int signalField, int graduation, std::uint32_t separator,
                                                   std::uint32_t length) {
    const std::string separatorText = separator == ',' ? "," : ".";
    const OrConvertFault<FieldContent> content =
        TryOtherFieldAfterChange(signalField != 0 ? NumberField::Signal : NumberField::Temperature, InputText(length),
                                 CheckedGraduation(graduation), separatorText);
    if (!content.HasValue()) {
        const ConvertFault& fault = content.Fault();
        result = ShortenedForDisplay(WithClosingFullStop(fault.Message()), LongestShownMessage, fault.StopsAt());
        return NoNumber;
    }
    result = content.Value().Text;
    return content.Value().Colour == FieldColour::Red ? ShownInRed : Shown;
}

// The catalogue, one line per graduation: item text, the unit label's caption and what a screen reader
// calls the signal field, separated by tabs.
[[clang::export_name("tv_catalogue")]] std::uint32_t TvCatalogue() {
    result.clear();
    for (const Graduation& g : GraduationCatalogue())
        result += std::string(g.ItemText) + '\t' + std::string(SignalUnitCaption(g.Index)) + '\t' +
                  std::string(SignalFieldName(g.Index)) + '\n';
    return static_cast<std::uint32_t>(result.size());
}

// The description of a graduation, each line ended by a line feed.
[[clang::export_name("tv_description")]] std::uint32_t TvDescription(int graduation) {
    result.clear();
    const Graduation& g = GraduationAt(CheckedGraduation(graduation));
    for (const std::string& line : DescriptionLines(g.Index, g.ItemText))
        result += line + '\n';
    return static_cast<std::uint32_t>(result.size());
}

// The character a typed key enters into a number field whose text (UTF-16, `length` code units) is in
// the input buffer; 0 when the field refuses it.
[[clang::export_name("tv_filter_key")]] std::uint32_t TvFilterKey(std::uint32_t length, int caret, int selection,
                                                                  std::uint32_t key, std::uint32_t separator) {
    const auto* text = reinterpret_cast<const char16_t*>(input.data());
    char32_t typed = KeyAsTyped(key, separator);
    FilterNumericKey(std::u16string_view(text, length), caret, selection, typed, KeyFilterMode::DecimalNumber,
                     MaxDecimals, separator);
    return typed;
}

// The footer: the program's version, a line feed, the terms of use.
[[clang::export_name("tv_about")]] std::uint32_t TvAbout() {
    result = std::string(ProgramVersionText) + '\n' + std::string(TermsOfUseNotice);
    return static_cast<std::uint32_t>(result.size());
}

}  // extern "C"
