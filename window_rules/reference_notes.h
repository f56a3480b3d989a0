#pragma once

#include <string_view>

namespace tarnvell {

// A short reference note that a banner hot spot opens: a title and a text, shown in an information box
// with one OK button. UTF-8; where a text has several lines they are joined by CR LF.
struct ReferenceNote {
    std::string_view Title;
    std::string_view Text;
};

// On the ITS-90 temperature scale: five lines, no line break after the last.
extern const ReferenceNote Its90Note;
// The basic laws of thermocouples: six lines, each followed by CR LF.
extern const ReferenceNote ThermocoupleLawsNote;
// How resistance thermometers work, their merits and drawbacks: one line.
extern const ReferenceNote ResistanceThermometerNote;

}  // namespace tarnvell
