#pragma once

namespace tarnvell {

// Classes of characters that decide what a text may hold and how a message shows it. Code points, not
// bytes; every function is false for a value that is no code point.

// Whether Unicode counts the character as a decimal digit (general category Nd): 0 to 9 and the digits
// of other scripts, which a reader takes for part of a number just the same: Arabic-Indic ٠ (U+0660),
// Devanagari ० (U+0966), fullwidth ５ (U+FF15), mathematical 𝟎 (U+1D7CE) and so on. Superscripts (²),
// fractions (½) and numerals that are letters (Ⅳ, 〇) are no decimal digits.
bool IsDecimalDigit(char32_t codePoint);

// Whether the character reads as a plus or minus sign: every dash and hyphen (general category Pd,
// among them - U+002D, ‐ U+2010, – U+2013, — U+2014, ﹣ U+FE63, － U+FF0D) and the plus and minus signs
// of other forms: + U+002B, ± U+00B1, ˖ U+02D6, ˗ U+02D7, ⁒ U+2052, ⁺ U+207A, ⁻ U+207B, ₊ U+208A,
// ₋ U+208B, − U+2212, ∓ U+2213, ➕ U+2795, ➖ U+2796, ﬩ U+FB29, ﹢ U+FE62, ＋ U+FF0B. (The combining,
// invisible and tag forms print nothing of their own.)
bool IsSignCharacter(char32_t codePoint);

// Whether the character sets the direction of the text around it: the embeddings and overrides U+202A
// to U+202E, the isolates U+2066 to U+2069 and the marks U+200E (left-to-right), U+200F (right-to-left)
// and U+061C (Arabic letter mark). Shown as they are, they would turn a message around: messages write
// them as escapes.
bool IsBidirectionalControl(char32_t codePoint);

}  // namespace tarnvell
