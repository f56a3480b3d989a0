// The calls of the page's module (tarnvell-core.wasm, web/page_module.cpp) as JavaScript functions. The
// page uses them, and so does the test that compares them with the native converter
// (tests/web/page_module_matches_native.mjs): both call the module the same way.
//
// Texts go in through the module's input buffer and come back from its result buffer as UTF-8. A call
// that grows the module's memory replaces exports.memory.buffer and detaches the old one: every view of
// the memory is taken afresh, after the calls before its use.
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The answers of tv_convert, tv_sensitivity and tv_table.
const Shown = 0;
const ShownInRed = 1;
// The directions of tv_transmitter, and the NE 43 classes of a loop current in its answer's order.
const TransmitterDirections = ['to-current', 'from-current', 'current-to-signal'];
export const LoopCurrents = ['failure', 'out-of-range', 'saturated-low', 'reading', 'saturated-high'];

// `exports`: the exports of an instance of the module, initialised (_initialize called).
export function coreCalls(exports) {
  const core = exports;
  const resultBytes = () => new Uint8Array(core.memory.buffer, core.tv_result(), core.tv_result_length());
  const resultText = () => decoder.decode(resultBytes());
  // Puts the texts one after the other into the input buffer; their lengths in bytes.
  const putUtf8 = (...texts) => {
    const encoded = texts.map((text) => encoder.encode(text));
    const total = encoded.reduce((sum, bytes) => sum + bytes.length, 0);
    const at = core.tv_input(total);
    const view = new Uint8Array(core.memory.buffer, at, total);
    let offset = 0;
    for (const bytes of encoded) {
      view.set(bytes, offset);
      offset += bytes.length;
    }
    return encoded.map((bytes) => bytes.length);
  };
  const code = (separator) => separator.codePointAt(0);
  return {
    // The selector's entries: { name, item, caption, fieldName, thermocouple, followsMethod, family }
    // (followsMethod: the method changes how the sensor converts); the entries whose coefficients are
    // typed in (a certificate, an SPRT, a thermistor) have an empty name and the family of the names the
    // page writes for them: 'CVD', 'SPRT' or 'NTC' ('' for the others).
    sensors() {
      core.tv_sensors();
      return resultText().split('\n').filter(Boolean).map((line) => {
        const [name, item, caption, fieldName, thermocouple, followsMethod, family] = line.split('\t');
        return {
          name, item, caption, fieldName, thermocouple: thermocouple === '1', followsMethod: followsMethod === '1', family,
        };
      });
    },
    // The methods: { name, item }, name as the converter's --method spells it; the first is the default.
    methods() {
      core.tv_methods();
      return resultText().split('\n').filter(Boolean).map((line) => {
        const [name, item] = line.split('\t');
        return { name, item };
      });
    },
    // Chooses the method by the converter's name (table or equation): { method } (its place in
    // methods()), the chosen sensor found again for it; or { error } and the method stays.
    chooseMethod(name) {
      const method = core.tv_choose_method(...putUtf8(name));
      return method < 0 ? { error: resultText() } : { method };
    },
    // Chooses a sensor by any name the converter takes: { position } in the selector, or { error } with
    // the converter's message, and then no sensor is chosen.
    chooseSensor(name) {
      const position = core.tv_choose_sensor(...putUtf8(name));
      return position < 0 ? { error: resultText() } : { position };
    },
    // Chooses the unit by the converter's name (C, F or K): { unit: 0, 1 or 2, caption, fieldName, mark },
    // or { error } and the unit stays.
    chooseUnit(name) {
      const unit = core.tv_choose_unit(...putUtf8(name));
      if (unit < 0) return { error: resultText() };
      const [caption, fieldName, mark] = resultText().split('\t');
      return { unit, caption, fieldName, mark };
    },
    // The temperature of a thermocouple's terminals, as typed ('' for 0 °C): {} or { error }.
    setJunction(text, separator) {
      return core.tv_set_junction(code(separator), ...putUtf8(text)) === 0 ? {} : { error: resultText() };
    },
    // The transmitter's range as the converter's --transmitter writes it ("LRV,URV" in the chosen unit,
    // full stops; '' for none): {} or { error }.
    setTransmitter(text) {
      return core.tv_set_transmitter(...putUtf8(text)) === 0 ? {} : { error: resultText() };
    },
    // The transmitter's conversion of `text`: direction 'to-current' (a temperature), 'from-current' or
    // 'current-to-signal' (a current in mA), as the converter's options of those names:
    // { text, red, current, note } (current: the NE 43 class, one of LoopCurrents; note: what the page
    // says of it, '' for a reading within 4–20 mA; text 传感器故障 for a failed loop), or { error }.
    transmitter(direction, separator, text) {
      const status = core.tv_transmitter(TransmitterDirections.indexOf(direction), code(separator), ...putUtf8(text));
      if (status !== Shown && status !== ShownInRed) return { error: resultText() };
      const [value, current, note] = resultText().split('\t');
      return { text: value, red: status === ShownInRed, current: LoopCurrents[Number(current)], note };
    },
    // { text, red } for the other field, or { error }: a text that is no number, no sensor, a junction
    // refused.
    convert(signalField, separator, text) {
      const status = core.tv_convert(signalField ? 1 : 0, code(separator), ...putUtf8(text));
      if (status !== Shown && status !== ShownInRed) return { error: resultText() };
      return { text: resultText(), red: status === ShownInRed };
    },
    // The sensitivity at the temperature `text`: { text, red, unit } (text empty for an empty text or a
    // sign, the out-of-range text in red; unit "µV/℃", "Ω/K", ...), or { error }.
    sensitivity(separator, text) {
      const status = core.tv_sensitivity(code(separator), ...putUtf8(text));
      if (status !== Shown && status !== ShownInRed) return { error: resultText() };
      const [value, unit] = resultText().split('\t');
      return { text: value, red: status === ShownInRed, unit };
    },
    // The chosen sensor's reference table, from, to and step as typed ('' for the defaults), with the
    // sensitivity as a third column when `sensitivity`: { text, bytes } (bytes: the text's UTF-8, a
    // copy), as CSV when `csv`; or { error }.
    table(csv, separator, from, to, step, sensitivity = false) {
      const status = core.tv_table(csv ? 1 : 0, sensitivity ? 1 : 0, code(separator), ...putUtf8(from, to, step));
      if (status !== Shown) return { error: resultText() };
      const bytes = resultBytes().slice();
      return { text: decoder.decode(bytes), bytes };
    },
    description(position) {
      core.tv_description(position);
      return resultText();
    },
    about() {
      core.tv_about();
      return resultText().split('\n');
    },
    // The character that `key` enters into a field holding `text`, or '' when the field refuses it.
    filterKey(text, caret, selection, key, separator) {
      const at = core.tv_input(text.length * 2 + 2);
      const units = new Uint16Array(core.memory.buffer, at, text.length);
      for (let i = 0; i < text.length; ++i) units[i] = text.charCodeAt(i);
      const admitted = core.tv_filter_key(text.length, caret, selection, key.codePointAt(0), code(separator));
      return admitted === 0 ? '' : String.fromCodePoint(admitted);
    },
  };
}
