#pragma once

#include <string>
#include <string_view>

#include "core/graduation_catalogue.h"
#include "core/number_text.h"

namespace tarnvell {

// The two number fields of the main window: the temperature (Edit1) and the signal (Edit2).
enum class NumberField { Temperature, Signal };

// The font colour of a field: the desktop's text colour, or red for the out-of-range text.
enum class FieldColour { WindowText, Red };

// What a field shows.
struct FieldContent {
    std::string Text;
    FieldColour Colour = FieldColour::WindowText;

    bool operator==(const FieldContent&) const = default;
};

// What the other field shows once the user has changed the text of `changed` to `text`: the converted
// value, nothing, or the out-of-range text in red. Both fields are back in the window-text colour before
// this is shown, the changed one included.
//   Temperature, "100", K      -> {"4.0962", WindowText}
//   Signal, "110", PT100       -> {"25.6959", WindowText}
//   Temperature, "-", S        -> {"", WindowText}
//   Signal, "-0.00261", B      -> {"温度超出范围", Red}
// Throws EConvertError for a text that is no number (the other field then keeps what it shows), and
// std::out_of_range for a graduation index that is not 0 to 16.
FieldContent OtherFieldAfterChange(NumberField changed, std::string_view text, GraduationIndex graduation,
                                   std::string_view decimalSeparator);

// The same without exceptions for a text: a text that is no number gives the fault that
// OtherFieldAfterChange throws as EConvertError. An index that is not 0 to 16 still throws.
OrConvertFault<FieldContent> TryOtherFieldAfterChange(NumberField changed, std::string_view text,
                                                      GraduationIndex graduation, std::string_view decimalSeparator);

// The caption of the signal field's unit label: "mV 电势" for a thermocouple, "Ω 欧姆" for a resistance
// thermometer.
std::string_view SignalUnitCaption(GraduationIndex graduation);

// What a screen reader calls the two fields: what each holds, with its unit. The temperature field is
// "温度 ℃"; the signal field follows the graduation: "电势 mV" for a thermocouple, "电阻 Ω" for a
// resistance thermometer.
inline constexpr std::string_view TemperatureFieldName = "温度 ℃";
std::string_view SignalFieldName(GraduationIndex graduation);

}  // namespace tarnvell
