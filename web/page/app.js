// The page's behaviour: the main window's, and the converter's sensors, methods, units, reference
// junction, sensitivity and reference tables, on the core compiled to WebAssembly (tarnvell-core.wasm, called through core.js).
// Every conversion, check and message text comes from the module; this file only moves texts between
// the controls, the module, the address and the browser's storage.
import { coreCalls } from './core.js';

// The module calls nothing of WASI on these paths; a call that comes anyway fails as unsupported.
const Unsupported = 52;
const wasiStubs = new Proxy({}, { get: () => () => Unsupported });

async function loadCore() {
  const imports = { wasi_snapshot_preview1: wasiStubs };
  const response = fetch('tarnvell-core.wasm', { credentials: 'same-origin' });
  // Compiling while the bytes arrive needs the type application/wasm; other hosts get the plain way.
  const { instance } = await WebAssembly.instantiateStreaming(response, imports)
    .catch(async () => WebAssembly.instantiate(await (await fetch('tarnvell-core.wasm')).arrayBuffer(), imports));
  instance.exports._initialize();
  return coreCalls(instance.exports);
}

// The decimal separator of the browser's language: "," or ".".
function languageSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value === ',' ? ',' : '.';
}

// What the user has chosen, in the converter's spellings where it has them (sensor, method, unit,
// junction, the transmitter's range), and what the typed sensors' and the table's fields hold. Kept in the
// browser's storage under StorageKey; sensor, method, unit, junction and transmitter also in the address:
// #sensor=K&method=equation&unit=F&junction=25&transmitter=0,400.
const StorageKey = 'tarnvell.page';
const AddressKeys = ['sensor', 'method', 'unit', 'junction', 'transmitter'];
const Defaults = Object.freeze({
  sensor: 'S',
  method: 'table',
  unit: 'C',
  junction: '',
  transmitter: '',  // "LRV,URV" in the unit, as --transmitter takes it; '' for none
  form: 'CVD',
  coefficients: ['', '', '', ''],
  sprt: ['', '', '', '', '', ''],
  thermistorForm: 'NTC',
  thermistor: ['', '', '', '', ''],
  from: '',
  to: '',
  step: '',
  sensitivity: false,  // the table's third column
});
// What an address leaves out is the default.
const addressDefaults = () => Object.fromEntries(AddressKeys.map((key) => [key, Defaults[key]]));

// The stored choices, each checked for its type; the defaults for what is missing or spoilt.
function storedChoices() {
  let stored = {};
  try {
    stored = JSON.parse(localStorage.getItem(StorageKey) ?? '{}') ?? {};
  } catch {}  // no storage (a private window may refuse it) or no JSON: the defaults
  const choices = { ...Defaults };
  for (const key of Object.keys(Defaults)) if (Array.isArray(Defaults[key])) choices[key] = [...Defaults[key]];
  for (const key of Object.keys(Defaults)) {
    if (Array.isArray(Defaults[key])) {
      if (Array.isArray(stored[key]) && stored[key].length === Defaults[key].length &&
          stored[key].every((text) => typeof text === 'string')) choices[key] = [...stored[key]];
    } else if (typeof stored[key] === typeof Defaults[key]) {
      choices[key] = stored[key];
    }
  }
  return choices;
}

function store(choices) {
  try {
    localStorage.setItem(StorageKey, JSON.stringify(choices));
  } catch {}  // without storage the choices last as long as the page
}

// The address's choices: sensor, method, unit and junction as they are written there, or null for an
// address that names none of them. A value that is no valid %-encoding is taken as written.
function addressChoices() {
  const found = {};
  for (const part of location.hash.slice(1).split('&')) {
    const at = part.indexOf('=');
    const key = at < 0 ? part : part.slice(0, at);
    if (!AddressKeys.includes(key)) continue;
    const value = at < 0 ? '' : part.slice(at + 1);
    try {
      found[key] = decodeURIComponent(value);
    } catch {
      found[key] = value;
    }
  }
  return Object.keys(found).length ? found : null;
}

// ":" and "," stay as they are in the address ("#sensor=CVD:100,3.9083e-3,…"); the rest is %-encoded.
const addressText = (value) => encodeURIComponent(value).replace(/%3A/gi, ':').replace(/%2C/gi, ',');

// The sensors whose coefficients are typed in, by the family of their names (the module's): the panel,
// the choice of form where there is one, the fields and the labels, the keys of the choices that keep
// the form and the fields' texts, and for each form (the converter's prefix) the fields' names and how
// many of them the name always carries; the optional ones after them are left out when empty.
const Families = {
  CVD: {
    panel: 'Panel2', formBox: 'ComboBox3', formKey: 'form', key: 'coefficients',
    fields: ['Edit4', 'Edit5', 'Edit6', 'Edit7'], labels: ['Label8', 'Label9', 'Label10', 'Label11'],
    forms: { CVD: { names: ['R0 Ω', 'A', 'B', 'C'], required: 3 }, 'CVD-ALPHA': { names: ['R0 Ω', 'α', 'δ', 'β'], required: 3 } },
  },
  SPRT: {
    panel: 'Panel5', key: 'sprt',
    fields: ['Edit14', 'Edit15', 'Edit16', 'Edit17', 'Edit18', 'Edit19'],
    labels: ['Label25', 'Label26', 'Label27', 'Label28', 'Label29', 'Label30'],
    forms: { SPRT: { names: ['RTPW Ω', '子区间', 'a', 'b', 'c', 'd'], required: 3 } },
  },
  NTC: {
    panel: 'Panel6', formBox: 'ComboBox5', formKey: 'thermistorForm', key: 'thermistor',
    fields: ['Edit20', 'Edit21', 'Edit22', 'Edit23', 'Edit24'], labels: ['Label32', 'Label33', 'Label34', 'Label35', 'Label36'],
    forms: {
      NTC: { names: ['A', 'B', 'C', 'TMIN ℃', 'TMAX ℃'], required: 3 },
      'NTC-BETA': { names: ['R25 Ω', 'β', 'TMIN ℃', 'TMAX ℃'], required: 2 },
    },
  },
};
const formOf = (family, choices) => (family.formKey ? choices[family.formKey] : Object.keys(family.forms)[0]);

// A typed sensor's name from its form and fields ("CVD:R0,A,B,C", "SPRT:25.5,6,0"), the empty optional
// fields at the end left out; and the family, form and fields of a name. The last field of the form
// takes whatever follows, so that a name of more numbers comes back as it was and the converter words
// what is wrong with it.
function typedName(family, form, texts) {
  const { names, required } = family.forms[form];
  const shown = texts.slice(0, names.length);
  let end = shown.length;
  while (end > required && shown[end - 1] === '') --end;
  return `${form}:${shown.slice(0, end).join(',')}`;
}
function typedFields(name) {
  const found = name.match(/^([A-Za-z-]+):(.*)$/s);
  if (!found) return null;
  const form = found[1].toUpperCase();
  const family = Object.entries(Families).find(([, { forms }]) => forms[form]);
  if (!family) return null;
  const [familyName, { key, formKey, fields, forms }] = family;
  const parts = found[2].split(',');
  const count = forms[form].names.length;
  const texts = fields.map((_, i) => (i < count - 1 ? parts[i] ?? '' : i === count - 1 ? parts.slice(i).join(',') : ''));
  return { familyName, fields: { [key]: texts, ...(formKey ? { [formKey]: form } : {}) } };
}

// The transmitter's range as its two fields hold it, and the fields from the range ("0,400").
const transmitterText = (lrv, urv) => (lrv === '' && urv === '' ? '' : `${lrv},${urv}`);
function transmitterFields(text) {
  const at = text.indexOf(',');
  return at < 0 ? [text, ''] : [text.slice(0, at), text.slice(at + 1)];
}

async function start() {
  const core = await loadCore();
  const separator = languageSeparator();
  const byId = (id) => document.getElementById(id);
  const [combo, edit1, edit2, label2, label3, memo, alert] =
    ['ComboBox1', 'Edit1', 'Edit2', 'Label2', 'Label3', 'Memo1', 'Alert1'].map(byId);
  const [unitBox, junctionPanel, junctionField] = ['ComboBox2', 'Panel1', 'Edit3'].map(byId);
  const [methodPanel, methodBox, sensitivityLabel, sensitivityBox] = ['Panel4', 'ComboBox4', 'Label17', 'CheckBox1'].map(byId);
  const [lrvField, urvField, currentField, loopNote] = ['Edit11', 'Edit12', 'Edit13', 'Label23'].map(byId);
  const [fromField, toField, stepField] = ['Edit8', 'Edit9', 'Edit10'].map(byId);
  const [showButton, saveButton, gridBox, grid] = ['Button1', 'Button2', 'ScrollBox1', 'StringGrid1'].map(byId);

  const sensors = core.sensors();
  // The typed sensors' controls, by family, and the selector position of each.
  const typed = Object.fromEntries(Object.entries(Families).map(([name, family]) => [name, {
    ...family,
    panel: byId(family.panel),
    formBox: family.formBox ? byId(family.formBox) : null,
    fields: family.fields.map(byId),
    labels: family.labels.map(byId),
    position: sensors.findIndex((sensor) => sensor.family === name),
  }]));
  const familyAt = (position) => (sensors[position].family ? typed[sensors[position].family] : null);
  sensors.forEach(({ item }, position) => combo.add(new Option(item, String(position))));
  const methods = core.methods();
  for (const { name, item } of methods) methodBox.add(new Option(item, name));
  const [version, terms] = core.about();
  byId('Version1').textContent = version;
  byId('Terms1').textContent = terms;

  const choices = storedChoices();
  let unitTexts = core.chooseUnit('C');
  // The field the user last typed into, whose text converts again when the unit, the junction or the
  // coefficients of a typed sensor or the transmitter's range change.
  let typedField = null;

  const showMessages = (messages) => {
    alert.textContent = messages.filter(Boolean).join('\n');
  };
  const hideTable = () => {
    gridBox.hidden = true;
    grid.tBodies[0].replaceChildren();
  };

  // What the sensor at a selector position shows: its description, the signal's caption and name, the
  // method for a sensor that converts by either, the junction field for a thermocouple, the coefficients
  // for a typed sensor (a certificate, an SPRT, a thermistor).
  const showSensor = (position) => {
    const sensor = sensors[position];
    combo.selectedIndex = position;
    memo.value = core.description(position);
    label3.textContent = sensor.caption;
    edit2.setAttribute('aria-label', sensor.fieldName);
    methodPanel.hidden = !sensor.followsMethod;
    junctionPanel.hidden = !sensor.thermocouple;
    for (const family of Object.values(typed)) family.panel.hidden = position !== family.position;
  };
  // The sensitivity at the temperature that Edit1 shows, under the signal; nothing while Edit1 holds no
  // temperature of the range.
  const showSensitivity = () => {
    let outcome;
    try {
      outcome = core.sensitivity(separator, edit1.value);
    } catch {  // the module failed: the conversion's own call shows why
      outcome = { error: '' };
    }
    const shown = outcome.error === undefined && !outcome.red && outcome.text !== '';
    sensitivityLabel.textContent = shown ? `灵敏度：${outcome.text} ${outcome.unit}` : '';
  };
  const showUnit = () => {
    unitBox.value = choices.unit;
    label2.textContent = unitTexts.caption;
    edit1.setAttribute('aria-label', unitTexts.fieldName);
    junctionField.setAttribute('aria-label', `参考端温度 ${unitTexts.mark}`);
    for (const mark of document.querySelectorAll('.unit-mark')) mark.textContent = unitTexts.mark;
  };
  // A typed sensor's form and the names of its fields; the fields that the form does not take hidden.
  const showForm = (family) => {
    const form = formOf(family, choices);
    if (family.formBox) family.formBox.value = form;
    const { names } = family.forms[form];
    family.labels.forEach((label, i) => {
      label.textContent = names[i] ?? '';
      label.parentElement.hidden = i >= names.length;
    });
  };

  // The address shows the choices that the converter also knows: the sensor, a method other than the
  // table for a sensor that converts by either, a unit other than °C and a junction temperature of a
  // thermocouple. Replaced, so that choosing makes no history.
  const showAddress = () => {
    let address = `#sensor=${addressText(choices.sensor)}`;
    if (choices.method !== Defaults.method && sensors[combo.selectedIndex].followsMethod) {
      address += `&method=${addressText(choices.method)}`;
    }
    if (choices.unit !== 'C') address += `&unit=${addressText(choices.unit)}`;
    if (choices.junction !== '' && sensors[combo.selectedIndex].thermocouple) {
      address += `&junction=${addressText(choices.junction)}`;
    }
    if (choices.transmitter !== '') address += `&transmitter=${addressText(choices.transmitter)}`;
    history.replaceState(null, '', address);
  };
  const keep = () => {
    store(choices);
    showAddress();
  };

  // Takes choices from the address or the storage: a method, a unit or a sensor name that the converter
  // refuses shows its message and leaves the table, °C or S. Returns the messages to show.
  const apply = () => {
    const messages = [];
    const method = core.chooseMethod(choices.method);
    if (method.error) {
      messages.push(method.error);
      choices.method = Defaults.method;
      core.chooseMethod(choices.method);
    } else {
      choices.method = methods[method.method].name;
    }
    methodBox.value = choices.method;
    sensitivityBox.checked = choices.sensitivity;
    const unit = core.chooseUnit(choices.unit);
    if (unit.error) {
      messages.push(unit.error);
      choices.unit = 'C';
      unitTexts = core.chooseUnit('C');
    } else {
      choices.unit = ['C', 'F', 'K'][unit.unit];
      unitTexts = unit;
    }
    showUnit();
    const named = typedFields(choices.sensor);
    if (named) Object.assign(choices, named.fields);
    for (const family of Object.values(typed)) {
      showForm(family);
      choices[family.key].forEach((text, i) => {
        family.fields[i].value = text;
      });
    }
    let sensor = core.chooseSensor(choices.sensor);
    if (sensor.error) {
      messages.push(sensor.error);
      choices.sensor = Defaults.sensor;
      sensor = core.chooseSensor(choices.sensor);
    }
    // The converter's spelling of the sensor: K for k or 3, PT1000 for pt1000; a typed sensor as written.
    if (!sensors[sensor.position].family) choices.sensor = sensors[sensor.position].name;
    showSensor(sensor.position);
    junctionField.value = choices.junction;
    messages.push(core.setJunction(choices.junction, separator).error);
    [lrvField.value, urvField.value] = transmitterFields(choices.transmitter);
    messages.push(core.setTransmitter(choices.transmitter).error);
    if (choices.transmitter === '') showLoop(null);
    for (const [field, key] of [[fromField, 'from'], [toField, 'to'], [stepField, 'step']]) field.value = choices[key];
    hideTable();
    return messages;
  };

  // Converts only while the user works in the field, so a result written into it converts nothing back;
  // `again` converts the field the user last typed into after a change of the choices. A text that is
  // no number, and a sensor or junction that the converter refuses, leaves the other field as it is and
  // shows the message beside the fields.
  // What the loop current says (outcome of core.transmitter), beside the current field.
  const showLoop = (outcome) => {
    const note = outcome?.note ?? '';
    loopNote.textContent = note;
    loopNote.classList.toggle('red', note !== '' && outcome.red);
  };
  // The current for the temperature that Edit1 shows, while the transmitter has a range; empty for a
  // temperature outside the sensor's range.
  const showCurrent = () => {
    currentField.classList.remove('red');
    if (choices.transmitter === '' || edit1.classList.contains('red')) {
      if (edit1.classList.contains('red')) currentField.value = '';
      showLoop(null);
      return;
    }
    let outcome;
    try {
      outcome = core.transmitter('to-current', separator, edit1.value);
    } catch {
      outcome = { error: '' };
    }
    if (outcome.error !== undefined) {
      showLoop(null);
      return;
    }
    currentField.value = outcome.text;
    currentField.classList.toggle('red', outcome.red);
    showLoop(outcome);
  };
  // The user typed a current: the temperature it reads into Edit1 and the sensor's signal at it into
  // Edit2 (传感器故障 in red for a failed loop, 温度超出范围 in red beyond the readings), what the
  // current says beside it; a text that is no number, or a range refused, shows its message.
  const convertCurrent = (again) => {
    if (!again && document.activeElement !== currentField) return;
    edit1.classList.remove('red');
    edit2.classList.remove('red');
    currentField.classList.remove('red');
    let temperature;
    let signal;
    try {
      temperature = core.transmitter('from-current', separator, currentField.value);
      signal = temperature.error === undefined ? core.transmitter('current-to-signal', separator, currentField.value) : temperature;
    } catch (error) {
      temperature = { error: String(error) };
      signal = temperature;
    }
    if (temperature.error !== undefined || signal.error !== undefined) {
      alert.textContent = temperature.error ?? signal.error;
      showLoop(null);
      return;
    }
    alert.textContent = '';
    for (const [field, outcome] of [[edit1, temperature], [edit2, signal]]) {
      field.value = outcome.text;
      field.classList.toggle('red', outcome.red);
    }
    showLoop(temperature);
    showSensitivity();
  };

  const convertFrom = (field, again = false) => {
    if (field === currentField) {
      convertCurrent(again);
      return;
    }
    if (!again && document.activeElement !== field) return;
    const other = field === edit1 ? edit2 : edit1;
    edit1.classList.remove('red');
    edit2.classList.remove('red');
    let outcome;
    try {
      outcome = core.convert(field === edit2, separator, field.value);
    } catch (error) {  // the module failed (a trap, no memory left): its message, not an old result
      outcome = { error: String(error) };
    }
    if (outcome.error === undefined) {
      alert.textContent = '';
      other.value = outcome.text;
      other.classList.toggle('red', outcome.red);
    } else {
      alert.textContent = outcome.error;
    }
    showSensitivity();
    showCurrent();
  };
  // After a change of the unit, junction or coefficients: the typed field converts again, or, with
  // nothing typed yet, the alert shows what keeps the page from converting.
  const convertAgain = () => {
    hideTable();
    if (typedField) {
      convertFrom(typedField, true);
    } else {
      showMessages([core.convert(false, separator, '').error]);
      showSensitivity();
    }
  };
  for (const field of [edit1, edit2, currentField]) {
    field.addEventListener('input', () => {
      typedField = field;
      convertFrom(field);
    });
  }

  combo.addEventListener('change', () => {
    const position = combo.selectedIndex;
    const family = familyAt(position);
    choices.sensor = family ? typedName(family, formOf(family, choices), choices[family.key]) : sensors[position].name;
    const sensor = core.chooseSensor(choices.sensor);
    showSensor(position);
    hideTable();
    // A typed sensor with nothing typed yet is no mistake yet: its description says what to type.
    const untyped = family && choices[family.key].every((text) => text === '');
    showMessages([untyped ? '' : sensor.error ?? core.setJunction(choices.junction, separator).error ??
      core.setTransmitter(choices.transmitter).error]);
    // The fields keep their texts, as in the window; the sensitivity is the new sensor's at Edit1's.
    showSensitivity();
    keep();
    memo.focus();
    memo.setSelectionRange(0, 0);
    memo.scrollTop = 0;
  });
  // Another method finds the sensor again: its description, range, table and junction are the method's.
  methodBox.addEventListener('change', () => {
    choices.method = methodBox.value;
    core.chooseMethod(choices.method);
    memo.value = core.description(combo.selectedIndex);
    keep();
    convertAgain();
  });
  unitBox.addEventListener('change', () => {
    unitTexts = core.chooseUnit(unitBox.value);
    choices.unit = unitBox.value;
    showUnit();
    keep();
    convertAgain();
  });
  junctionField.addEventListener('input', () => {
    choices.junction = junctionField.value;
    keep();
    const junction = core.setJunction(choices.junction, separator);
    if (junction.error) {
      hideTable();
      alert.textContent = junction.error;
    } else {
      convertAgain();
    }
  });
  // The coefficients of a typed sensor: the name they make is chosen; the converter's refusal shows and
  // the fields keep their texts.
  const coefficientsChanged = (family) => {
    if (family.formKey) choices[family.formKey] = family.formBox.value;
    choices[family.key] = family.fields.map((field) => field.value);
    showForm(family);
    choices.sensor = typedName(family, formOf(family, choices), choices[family.key]);
    const sensor = core.chooseSensor(choices.sensor);
    keep();
    if (sensor.error) {
      hideTable();
      alert.textContent = sensor.error;
    } else {
      const transmitter = core.setTransmitter(choices.transmitter);
      if (transmitter.error) alert.textContent = transmitter.error;
      else convertAgain();
    }
  };
  for (const family of Object.values(typed)) {
    family.formBox?.addEventListener('change', () => coefficientsChanged(family));
    for (const field of family.fields) field.addEventListener('input', () => coefficientsChanged(family));
  }
  // The transmitter's range, in the page's unit with a full stop as the converter's --transmitter takes
  // it; a range that the sensor refuses shows why.
  const rangeChanged = () => {
    choices.transmitter = transmitterText(lrvField.value, urvField.value);
    keep();
    const transmitter = core.setTransmitter(choices.transmitter);
    if (transmitter.error) {
      alert.textContent = transmitter.error;
      showLoop(null);
    } else if (choices.transmitter === '') {
      showLoop(null);
    } else {
      convertAgain();
    }
  };
  for (const field of [lrvField, urvField]) field.addEventListener('input', rangeChanged);
  for (const [field, key] of [[fromField, 'from'], [toField, 'to'], [stepField, 'step']]) {
    field.addEventListener('input', () => {
      choices[key] = field.value;
      store(choices);
    });
  }

  sensitivityBox.addEventListener('change', () => {
    choices.sensitivity = sensitivityBox.checked;
    store(choices);
    hideTable();
  });

  // The reference table: shown in the grid with the language's separator, or saved as the converter's
  // CSV, byte for byte (`--table --csv`, with `--sensitivity` for the third column).
  const table = (csv) => {
    const outcome = core.table(csv, separator, fromField.value, toField.value, stepField.value, choices.sensitivity);
    if (outcome.error !== undefined) alert.textContent = outcome.error;
    return outcome;
  };
  showButton.addEventListener('click', () => {
    const outcome = table(false);
    if (outcome.error !== undefined) {
      hideTable();
      return;
    }
    alert.textContent = '';
    const headings = [unitTexts.fieldName, sensors[combo.selectedIndex].fieldName];
    if (choices.sensitivity) headings.push(`灵敏度 ${core.sensitivity(separator, '').unit}`);
    const head = grid.tHead.rows[0];
    head.replaceChildren(...headings.map((text) => {
      const cell = document.createElement('th');
      cell.scope = 'col';
      cell.textContent = text;
      return cell;
    }));
    const rows = document.createDocumentFragment();
    for (const line of outcome.text.split('\n')) {
      if (line === '') continue;
      const row = document.createElement('tr');
      for (const text of line.split('\t')) row.insertCell().textContent = text;
      rows.append(row);
    }
    grid.tBodies[0].replaceChildren(rows);
    gridBox.hidden = false;
  });
  saveButton.addEventListener('click', () => {
    const outcome = table(true);
    if (outcome.error !== undefined) return;
    alert.textContent = '';
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([outcome.bytes], { type: 'text/csv' }));
    // K.csv by the table, K-equation.csv by another method.
    const method = choices.method !== Defaults.method && sensors[combo.selectedIndex].followsMethod ? `-${choices.method}` : '';
    link.download = `${choices.sensor.replace(/[^A-Za-z0-9.+-]/g, '_')}${method}.csv`;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });

  // The key filter sees each typed character before it goes in, as the window's fields do; a typed "."
  // enters the language's separator where that is not ".". The fields hold at most the window's 32767
  // characters (maxlength, which also cuts a longer paste between two characters); a character that the
  // page enters itself keeps to that as well. The junction and the table's bounds are temperature fields
  // too, and so is the loop current; the typed sensors' coefficients and the transmitter's range are not
  // filtered (they take exponents, and always a full stop, as the converter's options do).
  for (const field of [edit1, edit2, currentField, junctionField, fromField, toField, stepField]) {
    field.addEventListener('beforeinput', (event) => {
      if (event.inputType !== 'insertText' || event.data === null || [...event.data].length !== 1) return;
      const start = field.selectionStart ?? field.value.length;
      const end = field.selectionEnd ?? start;
      let admitted;
      try {
        admitted = core.filterKey(field.value, start, end - start, event.data, separator);
      } catch (error) {  // a key that the filter could not judge goes nowhere
        event.preventDefault();
        alert.textContent = String(error);
        return;
      }
      if (admitted === event.data) return;
      event.preventDefault();
      if (admitted === '' || field.value.length - (end - start) + admitted.length > field.maxLength) return;
      field.setRangeText(admitted, start, end, 'end');
      field.dispatchEvent(new Event('input', { bubbles: true }));
    });
  }

  // The address comes before the storage; a link opens the page as it was shared. Without either the
  // page starts as the window does: S, °C, no junction, by the table.
  const fromAddress = addressChoices();
  if (fromAddress) Object.assign(choices, addressDefaults(), fromAddress);
  showMessages(apply());
  store(choices);
  const chosen = AddressKeys.some((key) => choices[key] !== Defaults[key]);
  if (!fromAddress && chosen) showAddress();
  window.addEventListener('hashchange', () => {
    Object.assign(choices, addressDefaults(), addressChoices() ?? {});
    const messages = apply();
    store(choices);
    if (typedField) convertFrom(typedField, true);
    else showSensitivity();
    if (messages.some(Boolean) || !typedField) showMessages(messages);
  });
  document.body.dataset.ready = 'true';
}

// The worker that keeps the page for offline use is registered once the page works, so that its
// downloads do not delay the first result.
start()
  .then(() => {
    // Without a worker (plain HTTP on another host) the page still works, only not offline.
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  })
  .catch((error) => {
    document.getElementById('Alert1').textContent = String(error);
  });
