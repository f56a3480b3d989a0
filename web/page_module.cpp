// The core as the page's WebAssembly module: the page's sensors, methods, units and reference junction,
// the two conversions as the number fields show them, the sensitivity, reference tables as the converter
// writes them, the descriptions and the key filter. The page writes a text into the input buffer (UTF-8, or UTF-16 for
// the key filter), calls a function and reads the answer from the result buffer.
//
// What the page has chosen (a sensor, a method, a unit, a junction temperature) is kept here, so that a
// conversion is one call. Every conversion is the core's: Sensor, ReferenceJunction and the reference
// table's plan and text, as the converter uses them.
//
// The module is built without exceptions (web/CMakeLists.txt): a text that is no number comes back as a
// value (the Try forms), and a selector position is checked before anything uses it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/conversion_method.h"
#include "core/graduation_catalogue.h"
#include "core/number_text.h"
#include "core/reference_junction.h"
#include "core/reference_table.h"
#include "core/sensor.h"
#include "core/sensor_catalogue.h"
#include "core/temperature_units.h"
#include "core/transmitter.h"
#include "window_rules/about_texts.h"
#include "window_rules/description_lines.h"
#include "window_rules/error_message.h"
#include "window_rules/number_fields.h"
#include "window_rules/numeric_key_filter.h"

namespace {

using namespace tarnvell;

std::vector<char> input;
std::string result;

// The window's error box shows at most this many characters of a message; so does the alert region.
constexpr std::size_t LongestShownMessage = 300;
// As many decimals as the window's fields are given; the filter does not enforce it.
constexpr int MaxDecimals = 4;

// The page's sensor selector: the seventeen graduations (positions 0 to 16, the window's), the platinum
// sensors by their standard curve, then the sensors whose coefficients are typed in, whose names the page
// writes from them: a sensor from a calibration certificate ("CVD:R0,A,B,C" or "CVD-ALPHA:R0,α,δ,β"), a
// standard platinum resistance thermometer ("SPRT:RTPW,SUBRANGE,a,…") and a thermistor ("NTC:A,B,C,…"
// or "NTC-BETA:R25,BETA,…"). Every other position is a name of the sensor catalogue, which finds its
// sensor for the chosen method.
constexpr std::array<std::string_view, 3> StandardPlatinumNames = {"PT1000", "PT500", "PT200"};
constexpr int CertificatePosition = GraduationCount + static_cast<int>(StandardPlatinumNames.size());
constexpr int SprtPosition = CertificatePosition + 1;
constexpr int ThermistorPosition = SprtPosition + 1;
constexpr int SelectorLength = ThermistorPosition + 1;
constexpr std::string_view CertificateItemText = "证书系数铂热电阻";
constexpr std::string_view SprtItemText = "标准铂电阻 SPRT";
constexpr std::string_view ThermistorItemText = "热敏电阻";

// Whether a selector position takes its sensor's coefficients typed in, and the family of names it writes
// from them ("CVD", "SPRT", "NTC"); empty for the others.
bool IsTyped(int position) { return position >= CertificatePosition; }
std::string_view FamilyAt(int position) {
    if (position == CertificatePosition) return "CVD";
    if (position == SprtPosition) return "SPRT";
    if (position == ThermistorPosition) return "NTC";
    return "";
}
// The name of a standard platinum sensor, whose range every certificate sensor shares.
constexpr std::string_view PlatinumRangeName = StandardPlatinumNames[0];

// The methods of the graduations as the converter's --method names them, in the order of Method, and as
// the page's choice shows them.
struct MethodItem {
    Method Value;
    std::string_view Name;
    std::string_view ItemText;
};
constexpr std::array<MethodItem, MethodCount> MethodItems = {{
    {Method::Table, "table", "分度表法"},
    {Method::Equation, "equation", "公式法"},
}};

// What the page has chosen. A name that makes no sensor leaves no sensor and its message; a junction
// temperature that a thermocouple refuses leaves no junction and its message. The sensor is found again
// by its name when the method changes.
struct Choice {
    std::string SensorName{GraduationAt(0).Designation};
    Method ChosenMethod = Method::Table;
    std::optional<Sensor> ChosenSensor = Sensor(0);
    std::string SensorMessage;
    TemperatureUnit Unit = TemperatureUnit::Celsius;
    std::string JunctionText;  // empty: the terminals at 0 °C
    std::string JunctionSeparator = ".";
    std::optional<ReferenceJunction> Junction;
    std::string JunctionMessage;
    std::string TransmitterText;  // "LRV,URV" in the chosen unit, with full stops; empty: no transmitter
    std::optional<Transmitter> ChosenTransmitter;
    std::string TransmitterMessage;
};
Choice choice;

std::string_view InputText(std::uint32_t length) { return {input.data(), length}; }

std::string SeparatorText(std::uint32_t separator) { return separator == ',' ? "," : "."; }

// A message as the alert region shows it: cut down like the window's error box, around `keptPlace`.
std::string ForAlert(std::string_view message, std::size_t keptPlace = std::string_view::npos) {
    return ShortenedForDisplay(message, LongestShownMessage, keptPlace);
}

// The message of a text that is no number, as the window's error box words it, after `lead`.
std::string NoNumberMessage(std::string_view lead, const ConvertFault& fault) {
    // The text is quoted from after the message's opening quote.
    return ForAlert(std::string(lead) + WithClosingFullStop(fault.Message()), lead.size() + 1 + fault.StopsAt());
}

// The page writes temperatures with the window's marks: ℃, ℉ and K.
std::string_view UnitMark(TemperatureUnit unit) {
    switch (unit) {
        case TemperatureUnit::Fahrenheit:
            return "℉";
        case TemperatureUnit::Kelvin:
            return "K";
        case TemperatureUnit::Celsius:
            break;
    }
    return "℃";
}

// The signal field's caption and accessible name for a kind of sensor: those of the window's
// graduations of that kind.
const Graduation& FirstGraduationOf(SensorKind kind) {
    for (const Graduation& g : GraduationCatalogue()) {
        if (g.IsThermocouple() == (kind == SensorKind::Thermocouple)) return g;
    }
    return GraduationAt(0);
}

// The name of the sensor at a selector position, other than the typed ones, as the converter spells it.
std::string_view NameAt(int position) {
    if (position < GraduationCount) return GraduationAt(position).Designation;
    return StandardPlatinumNames[static_cast<std::size_t>(position - GraduationCount)];
}

// The sensor at a selector position, other than the typed ones, converted by `method`.
Sensor SensorAt(int position, Method method = Method::Table) { return *FindSensor(NameAt(position), method).Found; }

SensorKind KindAt(int position) {
    // A certificate's sensor, an SPRT and a thermistor are resistance thermometers.
    return IsTyped(position) ? SensorKind::ResistanceThermometer : SensorAt(position).Kind();
}

std::string ItemTextAt(int position) {
    if (position < GraduationCount) return std::string(GraduationAt(position).ItemText);
    if (position == CertificatePosition) return std::string(CertificateItemText);
    if (position == SprtPosition) return std::string(SprtItemText);
    if (position == ThermistorPosition) return std::string(ThermistorItemText);
    return std::string(StandardPlatinumNames[static_cast<std::size_t>(position - GraduationCount)]) + " 型热电阻";
}

// Whether a name starts with `prefix`, in any letter case.
bool StartsWithAnyCase(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = name[i];
        if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != prefix[i]) return false;
    }
    return true;
}

// The position whose name the sensor has (the converter's spelling, whatever name found it); for a
// typed sensor the position of its family.
int PositionOf(const Sensor& sensor) {
    for (int position = 0; position < CertificatePosition; ++position) {
        if (sensor.Name() == NameAt(position)) return position;
    }
    if (StartsWithAnyCase(sensor.Name(), "SPRT:")) return SprtPosition;
    if (StartsWithAnyCase(sensor.Name(), "NTC")) return ThermistorPosition;
    return CertificatePosition;
}

// Whether the method changes how the sensor at a position converts. A certificate's sensor converts by
// its equation alone, as the standard platinum sensors do.
bool FollowsMethod(int position) { return !IsTyped(position) && SensorAt(position).MethodFollowed().has_value(); }

// The page sends only positions of its selector. Any other stops the call with a trap, which the page
// sees as a thrown WebAssembly.RuntimeError.
int CheckedPosition(int position) {
    if (position < 0 || position >= SelectorLength) __builtin_trap();
    return position;
}

// The range of a sensor as its description writes it: "-200～850℃".
std::string RangeLine(const Sensor& sensor) {
    return "测温范围：" + FormatGeneral(sensor.Tmin(), ".") + "～" + FormatGeneral(sensor.Tmax(), ".") + "℃";
}

// What the description adds for a graduation converted by its equation: how, and the equation's range,
// which may be wider than the table's.
std::vector<std::string> EquationLines(int position) {
    return {"按公式法：用分度表所依据的方程直接计算，不查分度表。", RangeLine(SensorAt(position, Method::Equation))};
}

// The description of a sensor converted by the Callendar–Van Dusen equation.
std::vector<std::string> PlatinumDescription(int position) {
    std::vector<std::string> lines = {
        ItemTextAt(position) + "：",
        "铂热电阻，按 Callendar–Van Dusen 方程计算，不查分度表：",
        "0℃ 以上：R(t) = R0·(1 + A·t + B·t²)",
        "0℃ 以下：R(t) = R0·(1 + A·t + B·t² + C·(t − 100)·t³)",
    };
    if (position == CertificatePosition) {
        lines.push_back("R0（Ω）、A、B、C 按校准证书填写；只在 0℃ 以上使用时 C 可不填。");
        lines.push_back("也可填证书的 α、δ、β：A = α(1 + δ/100)，B = −αδ/10⁴，C = −αβ/10⁸。");
        lines.push_back("系数一律用小数点“.”书写。");
        lines.push_back(RangeLine(*FindSensor(PlatinumRangeName).Found));
    } else {
        const Sensor sensor = SensorAt(position);
        lines.push_back("R0 = " + FormatGeneral(*sensor.SignalAt(0), ".") + " Ω，A、B、C 为 IEC 60751 标准系数。");
        lines.push_back(RangeLine(sensor));
    }
    return lines;
}

// The description of a standard platinum resistance thermometer by the ITS-90.
std::vector<std::string> SprtDescription() {
    return {
        std::string(SprtItemText) + "：",
        "标准铂电阻温度计，按 ITS-90 的参考函数 Wr(T90) 与证书的偏差函数计算：",
        "W = R(T90)/RTPW，W − Wr(T90) = ΔW(W)，x = W − 1：",
        "子区间 4（−189.3442～0.01℃）：a·x + b·x·ln W",
        "子区间 5（−38.8344～29.7646℃）：a·x + b·x²",
        "子区间 6（0.01～961.78℃）：a·x + b·x² + c·x³ + d·(W − W(660.323℃))²，d 项只在 660.323℃ 以上",
        "子区间 7（～660.323℃）：a、b、c；8（～419.527℃）、9（～231.928℃）：a、b；",
        "10（～156.5985℃）、11（～29.7646℃）：a。",
        "RTPW（水三相点电阻，Ω）、子区间、a、b、c、d 按证书填写，未填的系数为 0。",
        "系数一律用小数点“.”书写。温度写到五位小数，电阻写到六位小数。",
    };
}

// The description of a thermistor by Steinhart–Hart or its β.
std::vector<std::string> ThermistorDescription() {
    return {
        std::string(ThermistorItemText) + "：",
        "NTC 热敏电阻，T 为开尔文温度（T = t + 273.15）：",
        "Steinhart–Hart：1/T = A + B·ln R + C·(ln R)³（填 A、B、C）",
        "β 公式：R = R25·exp(β·(1/T − 1/298.15 K))（填 R25、β）",
        "测温范围默认 −55～150℃，可另填 TMIN、TMAX（℃）。",
        "系数一律用小数点“.”书写。",
    };
}

// The chosen transmitter's range, read from its text in the chosen unit, or why there is none; nothing
// for an empty text or while there is no sensor.
void ReadTransmitter() {
    choice.ChosenTransmitter.reset();
    choice.TransmitterMessage.clear();
    if (!choice.ChosenSensor || choice.TransmitterText.empty()) return;
    const Sensor& sensor = *choice.ChosenSensor;
    const std::string_view text = choice.TransmitterText;
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos) {
        choice.TransmitterMessage = ForAlert("变送器量程须为 量程下限,量程上限，不能是 '" + std::string(text) + "'");
        return;
    }
    const std::array<std::string_view, 2> ends = {text.substr(0, comma), text.substr(comma + 1)};
    constexpr std::array<std::string_view, 2> Leads = {"量程下限：", "量程上限："};
    std::array<Extended, 2> celsius{};
    const TemperatureUnit unit = choice.Unit;
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const OrConvertFault<Extended> end = TryParseNumber(ends[i], ".");
        if (!end.HasValue()) {
            choice.TransmitterMessage = NoNumberMessage(Leads[i], end.Fault());
            return;
        }
        celsius[i] = ToCelsius(end.Value(), unit);
    }
    Transmitter::Ranging ranging = Transmitter::Ranged(sensor, celsius[0], celsius[1]);
    if (ranging.Made) {
        choice.ChosenTransmitter = std::move(ranging.Made);
        return;
    }
    if (ranging.Refusal == Transmitter::Fault::NotRising) {
        choice.TransmitterMessage = "量程下限须低于量程上限";
        return;
    }
    const bool lower = ranging.Refusal == Transmitter::Fault::LowerOutOfRange;
    const std::string mark(UnitMark(unit));
    choice.TransmitterMessage =
        ForAlert(std::string(lower ? "量程下限 " : "量程上限 ") + std::string(ends[lower ? 0 : 1]) + " " + mark +
                 " 超出 " + sensor.Name() + " 的范围 " + RangeEndText(sensor.Tmin(), unit, ".") + "～" +
                 RangeEndText(sensor.Tmax(), unit, ".") + " " + mark);
}

// The junction of the chosen thermocouple at the chosen temperature, or why there is none. For a
// resistance thermometer the junction temperature is kept but not used.
void ReadJunction() {
    choice.Junction.reset();
    choice.JunctionMessage.clear();
    if (!choice.ChosenSensor || !choice.ChosenSensor->IsThermocouple() || choice.JunctionText.empty()) return;
    const Sensor& sensor = *choice.ChosenSensor;
    constexpr std::string_view Lead = "参考端温度：";
    const OrConvertFault<Extended> temperature = TryParseNumber(choice.JunctionText, choice.JunctionSeparator);
    if (!temperature.HasValue()) {
        choice.JunctionMessage = NoNumberMessage(Lead, temperature.Fault());
        return;
    }
    const TemperatureUnit unit = choice.Unit;
    choice.Junction = ReferenceJunction::At(sensor, ToCelsius(temperature.Value(), unit));
    if (choice.Junction) return;
    const std::string mark(UnitMark(unit));
    const std::string_view separator = choice.JunctionSeparator;
    choice.JunctionMessage =
        ForAlert("参考端温度 " + choice.JunctionText + " " + mark + " 超出 " + sensor.Name() + " 的范围 " +
                 TemperatureText(FromCelsius(sensor.Tmin(), unit), unit, separator) + "～" +
                 TemperatureText(FromCelsius(sensor.Tmax(), unit), unit, separator) + " " + mark);
}

// What keeps the page from converting: no sensor or a refused junction; empty when it can convert.
const std::string& Hindrance() { return !choice.ChosenSensor ? choice.SensorMessage : choice.JunctionMessage; }

// Finds the chosen name's sensor for the chosen method, or the converter's message why there is none,
// and reads the junction again for it.
void FindChosenSensor() {
    const std::string& name = choice.SensorName;
    SensorLookup lookup = FindSensor(name, choice.ChosenMethod);
    choice.ChosenSensor = std::move(lookup.Found);
    choice.SensorMessage.clear();
    if (lookup.NoNumber) {
        const std::string lead = "sensor " + name + ": ";
        choice.SensorMessage = ForAlert(lead + lookup.NoNumber->Message() + " (" + lookup.Refusal + ")",
                                        lead.size() + 1 + lookup.NoNumber->StopsAt());
    } else if (!lookup.Refusal.empty()) {
        choice.SensorMessage = ForAlert("sensor " + name + ": " + lookup.Refusal);
    } else if (!choice.ChosenSensor) {
        choice.SensorMessage =
            ForAlert("unknown graduation '" + name +
                     "'; use a designation such as K or PT100, or an index 0 to 16, or a platinum sensor PT1000, "
                     "PT500, PT200, CVD:R0,A,B,C or CVD-ALPHA:R0,α,δ,β, SPRT:RTPW,SUBRANGE,a,…, NTC:A,B,C or "
                     "NTC-BETA:R25,BETA");
    }
    ReadJunction();
    ReadTransmitter();
}

// The unit of the chosen sensor's sensitivity with the page's mark of the degree: "µV/℃", "Ω/K".
std::string SensitivityUnitText(const Sensor& sensor, TemperatureUnit unit) {
    const std::string perDegree = sensor.SensitivityUnit(unit);
    return perDegree.substr(0, perDegree.size() - UnitSymbol(unit).size()) + std::string(UnitMark(unit));
}

// The page's names of a table's three numbers.
std::string_view TableNumberName(TableNumber number) {
    switch (number) {
        case TableNumber::To:
            return "终止";
        case TableNumber::Step:
            return "步长";
        case TableNumber::From:
            break;
    }
    return "起始";
}

std::string TableMessage(const TableRefusal& refusal, const TableRequest& request, std::string_view separator) {
    const Sensor& sensor = *choice.ChosenSensor;
    const std::string name(TableNumberName(refusal.Number));
    const TemperatureUnit unit = request.Unit;
    const std::string mark(UnitMark(unit));
    const std::optional<std::string>& given = refusal.Number == TableNumber::From ? request.From
                                              : refusal.Number == TableNumber::To ? request.To
                                                                                  : request.Step;
    switch (refusal.Fault) {
        case TableFault::NoNumber:
            return NoNumberMessage(name + "：", *refusal.NoNumber);
        case TableFault::MoreThanFourDecimals:
            return ForAlert(name + " " + given.value_or("") + " 的小数多于四位");
        // The bound as typed: written back from its value it could be the range's very end.
        case TableFault::OutsideTheRange:
            return ForAlert(name + " " + given.value_or("") + " " + mark + " 超出 " + sensor.Name() + " 的范围 " +
                            RangeEndText(sensor.Tmin(), unit, separator) + "～" +
                            RangeEndText(sensor.Tmax(), unit, separator) + " " + mark);
        case TableFault::FromAboveTo:
            return "起始不能高于终止";
        case TableFault::StepOutsideItsRange:
            break;
    }
    return "步长须在 " + FormatGeneral(static_cast<Extended>(SmallestTableStep) / Extended(UnitsPerDegree), separator) +
           "～" + FormatGeneral(static_cast<Extended>(LargestTableStep) / Extended(UnitsPerDegree), separator) + " " +
           mark + " 之间";
}

// What keeps the transmitter's panel from converting: no sensor, a refused junction or range, no range.
std::string TransmitterHindrance() {
    if (!Hindrance().empty()) return Hindrance();
    if (!choice.TransmitterMessage.empty()) return choice.TransmitterMessage;
    if (!choice.ChosenTransmitter) return "请先填写变送器的量程下限和量程上限";
    return "";
}

// What the panel says beside a loop current of each NE 43 class (in the order of LoopCurrent).
std::string_view LoopCurrentNote(LoopCurrent current) {
    switch (current) {
        case LoopCurrent::Failure:
            return SensorFailureText;
        case LoopCurrent::OutOfRange:
            return "电流超出 3.8～20.5 mA，不是测量值";
        case LoopCurrent::SaturatedLow:
            return "饱和：电流低于 4 mA，温度低于量程下限";
        case LoopCurrent::SaturatedHigh:
            return "饱和：电流高于 20 mA，温度高于量程上限";
        case LoopCurrent::Measurement:
            break;
    }
    return "";
}

// The answers of tv_convert and tv_table.
enum Status : int { Shown = 0, ShownInRed = 1, Message = 2 };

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

// The selector, one line per position: the sensor's name as the converter spells it (empty for the
// typed ones, which the page writes), the item text, the signal unit's caption, what a screen reader
// calls the signal field, 1 for a thermocouple or 0, 1 when the method changes how the sensor converts
// or 0, and the family of a typed sensor's names ("CVD", "SPRT", "NTC"; empty for the others),
// separated by tabs.
[[clang::export_name("tv_sensors")]] std::uint32_t TvSensors() {
    result.clear();
    for (int position = 0; position < SelectorLength; ++position) {
        const SensorKind kind = KindAt(position);
        const Graduation& captions = position < GraduationCount ? GraduationAt(position) : FirstGraduationOf(kind);
        const std::string name = IsTyped(position) ? "" : SensorAt(position).Name();
        result += name + '\t' + ItemTextAt(position) + '\t' + std::string(SignalUnitCaption(captions.Index)) + '\t' +
                  std::string(SignalFieldName(captions.Index)) + '\t' + (kind == SensorKind::Thermocouple ? "1" : "0") +
                  '\t' + (FollowsMethod(position) ? "1" : "0") + '\t' + std::string(FamilyAt(position)) + '\n';
    }
    return static_cast<std::uint32_t>(result.size());
}

// The methods, one line each: the name as the converter's --method spells it and the choice's text,
// separated by a tab. The first is the converter's default.
[[clang::export_name("tv_methods")]] std::uint32_t TvMethods() {
    result.clear();
    for (const MethodItem& item : MethodItems)
        result += std::string(item.Name) + '\t' + std::string(item.ItemText) + '\n';
    return static_cast<std::uint32_t>(result.size());
}

// Chooses the method of the graduations, named as the converter's --method names it (any letter case):
// its line in tv_methods, and the chosen sensor is found again for it. For another name -1 and the
// message; the method stays as it was.
[[clang::export_name("tv_choose_method")]] int TvChooseMethod(std::uint32_t length) {
    const std::string_view name = InputText(length);
    const std::optional<Method> method = FindMethod(name);
    if (!method) {
        result = ForAlert("计算方法须为 table 或 equation，不能是 '" + std::string(name) + "'");
        return -1;
    }
    choice.ChosenMethod = *method;
    FindChosenSensor();
    result.clear();
    return static_cast<int>(*method);
}

// Chooses the sensor of the name in the input buffer, any name the converter takes (a designation in
// any letter case or an index 0 to 16, PT1000, "CVD:…"), converted by the chosen method: its selector
// position. For a name that makes
// no sensor -1, with the converter's message in the result; no sensor is chosen then.
[[clang::export_name("tv_choose_sensor")]] int TvChooseSensor(std::uint32_t length) {
    choice.SensorName = std::string(InputText(length));
    FindChosenSensor();
    if (!choice.ChosenSensor) {
        result = choice.SensorMessage;
        return -1;
    }
    return PositionOf(*choice.ChosenSensor);
}

// Chooses the unit of every temperature, named as the converter's --unit names it (C, F or K in any
// letter case): 0 for °C, 1 for °F, 2 for K, and the result holds the temperature field's caption, its
// accessible name and the unit's mark, separated by tabs. For another name -1 and the message; the unit
// stays as it was.
[[clang::export_name("tv_choose_unit")]] int TvChooseUnit(std::uint32_t length) {
    const std::string_view name = InputText(length);
    const std::optional<TemperatureUnit> unit = FindTemperatureUnit(name);
    if (!unit) {
        result = ForAlert("温度单位须为 C、F 或 K，不能是 '" + std::string(name) + "'");
        return -1;
    }
    choice.Unit = *unit;
    ReadJunction();
    ReadTransmitter();
    const std::string mark(UnitMark(*unit));
    result = mark + " 温度\t温度 " + mark + '\t' + mark;
    return static_cast<int>(*unit);
}

// Sets the temperature of the thermocouple's terminals to the input text, in the chosen unit with the
// decimal separator given (empty: 0 °C): 0, or 1 and the message when the chosen thermocouple refuses
// it. The text is kept for the sensors chosen later; a resistance thermometer leaves it unused.
[[clang::export_name("tv_set_junction")]] int TvSetJunction(std::uint32_t separator, std::uint32_t length) {
    choice.JunctionText = std::string(InputText(length));
    choice.JunctionSeparator = SeparatorText(separator);
    ReadJunction();
    result = choice.JunctionMessage;
    return result.empty() ? 0 : 1;
}

// Sets the transmitter's range to the input text, "LRV,URV" in the chosen unit written with full stops
// (empty: no transmitter): 0, or 1 and the message when the chosen sensor refuses it. The text is kept
// for the sensors and units chosen later, and read again for them.
[[clang::export_name("tv_set_transmitter")]] int TvSetTransmitter(std::uint32_t length) {
    choice.TransmitterText = std::string(InputText(length));
    ReadTransmitter();
    result = choice.TransmitterMessage;
    return result.empty() ? 0 : 1;
}

// The transmitter's conversions of the input text, as `tarnvell-convert --transmitter LRV,URV` makes
// them: direction 0 a temperature (chosen unit) to the current (--to-current), 1 a current to the
// temperature (--from-current), 2 a current to the sensor's signal (--current-to-signal, with the chosen
// junction). The result is the text, a tab, the current's NE 43 class (0 failure, 1 out of range, 2
// saturated low, 3 reading, 4 saturated high), a tab and what the page says of that class (no saturation
// for a temperature outside the sensor's range, as the converter notes none); the text is
// 传感器故障 for a failed loop. Shown or ShownInRed (out of range, failure), or Message for a text that
// is no number or while there is no sensor, junction or range.
[[clang::export_name("tv_transmitter")]] int TvTransmitter(int direction, std::uint32_t separator,
                                                           std::uint32_t length) {
    const std::string hindrance = TransmitterHindrance();
    if (!hindrance.empty()) {
        result = hindrance;
        return Message;
    }
    const Transmitter& transmitter = *choice.ChosenTransmitter;
    const std::string separatorText = SeparatorText(separator);
    const std::string_view text = InputText(length);
    const OrConvertFault<LoopOutcome> outcome =
        direction == 0   ? transmitter.TryToCurrent(text, choice.Unit, separatorText)
        : direction == 1 ? transmitter.TryFromCurrent(text, choice.Unit, separatorText)
                         : transmitter.TryCurrentToSignal(text, separatorText, choice.Junction);
    if (!outcome.HasValue()) {
        result = NoNumberMessage("", outcome.Fault());
        return Message;
    }
    const LoopOutcome& loop = outcome.Value();
    const bool failed = loop.Current == LoopCurrent::Failure;
    const bool outOfRange = loop.Outcome.Kind == OutcomeKind::OutOfRange;
    // A saturated current whose temperature lies outside the sensor's range reads nothing: as the
    // converter, the page notes no saturation for it.
    const bool saturated = loop.Current == LoopCurrent::SaturatedLow || loop.Current == LoopCurrent::SaturatedHigh;
    const std::string_view note = saturated && outOfRange ? "" : LoopCurrentNote(loop.Current);
    result = (failed ? std::string(SensorFailureText) : std::string(loop.Outcome.ShownText())) + '\t' +
             std::to_string(static_cast<int>(loop.Current)) + '\t' + std::string(note);
    return failed || outOfRange ? ShownInRed : Shown;
}

// The user changed the temperature field (signalField 0) or the signal field (1) to the input text:
// the result is what the other field shows, in the normal colour (Shown) or red; with the chosen sensor,
// unit and junction. For a text that is no number, and while no sensor or junction is usable, it is the
// message (Message), and the other field keeps its text.
[[clang::export_name("tv_convert")]] int TvConvert(int signalField, std::uint32_t separator, std::uint32_t length) {
    if (!Hindrance().empty()) {
        result = Hindrance();
        return Message;
    }
    const Sensor& sensor = *choice.ChosenSensor;
    const std::string separatorText = SeparatorText(separator);
    const std::string_view text = InputText(length);
    const TemperatureUnit unit = choice.Unit;
    const OrConvertFault<ConversionOutcome> outcome =
        choice.Junction ? (signalField != 0 ? choice.Junction->TryHotEndTemperature(text, unit, separatorText)
                                            : choice.Junction->TryMeasuredEmf(text, unit, separatorText))
                        : (signalField != 0 ? sensor.TryToTemperature(text, unit, separatorText)
                                            : sensor.TryToSignal(text, unit, separatorText));
    if (!outcome.HasValue()) {
        result = NoNumberMessage("", outcome.Fault());
        return Message;
    }
    result = outcome.Value().ShownText();
    return outcome.Value().Kind == OutcomeKind::OutOfRange ? ShownInRed : Shown;
}

// The chosen sensor's sensitivity at the temperature of the input text, in the chosen unit, as
// `tarnvell-convert --sensitivity` writes it: Shown or ShownInRed (out of range) with the text, a tab
// and the unit ("µV/℃", "Ω/℉"); the empty text and a sign give an empty text. For a text that is no
// number, and while no sensor is chosen, the message (Message). The junction changes no sensitivity.
[[clang::export_name("tv_sensitivity")]] int TvSensitivity(std::uint32_t separator, std::uint32_t length) {
    if (!choice.ChosenSensor) {
        result = choice.SensorMessage;
        return Message;
    }
    const Sensor& sensor = *choice.ChosenSensor;
    const OrConvertFault<ConversionOutcome> outcome =
        sensor.TryToSensitivity(InputText(length), choice.Unit, SeparatorText(separator));
    if (!outcome.HasValue()) {
        result = NoNumberMessage("", outcome.Fault());
        return Message;
    }
    result = std::string(outcome.Value().ShownText()) + '\t' + SensitivityUnitText(sensor, choice.Unit);
    return outcome.Value().Kind == OutcomeKind::OutOfRange ? ShownInRed : Shown;
}

// The chosen sensor's reference table with the chosen method, unit and junction, from, to and step being
// the three texts in the input buffer one after the other (an empty one: the sensor's range, 1 degree),
// with the sensitivity as a third column when `sensitivity` is 1: as CSV (csv 1) exactly as
// `tarnvell-convert --table --csv` writes it, otherwise tab-separated with the decimal separator given.
// Shown, or Message and the reason why there is no table.
[[clang::export_name("tv_table")]] int TvTable(int csv, int sensitivity, std::uint32_t separator,
                                               std::uint32_t fromLength, std::uint32_t toLength,
                                               std::uint32_t stepLength) {
    if (!Hindrance().empty()) {
        result = Hindrance();
        return Message;
    }
    const std::string_view texts = InputText(fromLength + toLength + stepLength);
    const auto given = [](std::string_view text) {
        return text.empty() ? std::nullopt : std::optional<std::string>(text);
    };
    const TableRequest request{given(texts.substr(0, fromLength)),
                               given(texts.substr(fromLength, toLength)),
                               given(texts.substr(fromLength + toLength, stepLength)),
                               choice.Unit,
                               csv != 0,
                               sensitivity != 0};
    const std::string separatorText = SeparatorText(separator);
    const TablePlanOutcome plan = PlanTable(*choice.ChosenSensor, request, separatorText);
    if (!plan.Plan) {
        result = TableMessage(*plan.Refusal, request, separatorText);
        return Message;
    }
    result = TableText(*plan.Plan, separatorText, choice.Junction);
    return Shown;
}

// The description of the sensor at a selector position, each line ended by a line feed; with the
// equation method, a sensor that follows it says so and gives the equation's range.
[[clang::export_name("tv_description")]] std::uint32_t TvDescription(int position) {
    result.clear();
    CheckedPosition(position);
    std::vector<std::string> lines = position < GraduationCount
                                         ? DescriptionLines(position, GraduationAt(position).ItemText)
                                     : position == SprtPosition       ? SprtDescription()
                                     : position == ThermistorPosition ? ThermistorDescription()
                                                                      : PlatinumDescription(position);
    if (choice.ChosenMethod == Method::Equation && FollowsMethod(position)) {
        for (std::string& line : EquationLines(position))
            lines.push_back(std::move(line));
    }
    for (const std::string& line : lines)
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
