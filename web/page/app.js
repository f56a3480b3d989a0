// The page's behaviour: the main window's, on the core compiled to WebAssembly (tarnvell-core.wasm).
const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The module calls nothing of WASI on these paths; a call that comes anyway fails as unsupported.
const Unsupported = 52;
const wasiStubs = new Proxy({}, { get: () => () => Unsupported });

async function loadCore() {
  const imports = { wasi_snapshot_preview1: wasiStubs };
  const response = fetch('tarnvell-core.wasm', { credentials: 'same-origin' });
  // Compiling while the bytes arrive needs the type application/wasm; other hosts get the plain way.
  const { instance } = await WebAssembly.instantiateStreaming(response, imports)
    .catch(async () => WebAssembly.instantiate(await (await fetch('tarnvell-core.wasm')).arrayBuffer(), imports));
  const core = instance.exports;
  core._initialize();
  // A call that grows the module's memory replaces core.memory.buffer and detaches the old one: every
  // view of the memory is taken afresh, after the calls before its use.
  const resultText = () => {
    const at = core.tv_result();
    const length = core.tv_result_length();
    return decoder.decode(new Uint8Array(core.memory.buffer, at, length));
  };
  const putUtf8 = (text) => {
    const bytes = encoder.encode(text);
    const at = core.tv_input(bytes.length);
    new Uint8Array(core.memory.buffer, at, bytes.length).set(bytes);
    return bytes.length;
  };
  return {
    // { text, red } for the other field, or { error } for a text that is no number.
    convert(signalField, graduation, separator, text) {
      const status = core.tv_convert(signalField ? 1 : 0, graduation, separator.codePointAt(0), putUtf8(text));
      return status === 2 ? { error: resultText() } : { text: resultText(), red: status === 1 };
    },
    catalogue() {
      core.tv_catalogue();
      return resultText().split('\n').filter(Boolean).map((line) => line.split('\t'));
    },
    description(graduation) {
      core.tv_description(graduation);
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
      const admitted = core.tv_filter_key(text.length, caret, selection, key.codePointAt(0), separator.codePointAt(0));
      return admitted === 0 ? '' : String.fromCodePoint(admitted);
    },
  };
}

// The decimal separator of the browser's language: "," or ".".
function languageSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value === ',' ? ',' : '.';
}

async function start() {
  const core = await loadCore();
  const separator = languageSeparator();
  const [combo, edit1, edit2, label3, memo, alert] =
    ['ComboBox1', 'Edit1', 'Edit2', 'Label3', 'Memo1', 'Alert1'].map((id) => document.getElementById(id));
  const catalogue = core.catalogue();
  catalogue.forEach(([item], index) => combo.add(new Option(item, String(index))));
  const [version, terms] = core.about();
  document.getElementById('Version1').textContent = version;
  document.getElementById('Terms1').textContent = terms;

  memo.value = core.description(0);
  combo.addEventListener('change', () => {
    const graduation = combo.selectedIndex;
    memo.value = core.description(graduation);
    label3.textContent = catalogue[graduation][1];
    edit2.setAttribute('aria-label', catalogue[graduation][2]);
    memo.focus();
    memo.setSelectionRange(0, 0);
    memo.scrollTop = 0;
  });

  // Converts only while the user works in the field, so a result written into it converts nothing back.
  // A text that is no number leaves the other field as it is and shows the message beside the fields.
  const convertFrom = (field, other, signalField) => {
    if (document.activeElement !== field) return;
    edit1.classList.remove('red');
    edit2.classList.remove('red');
    let outcome;
    try {
      outcome = core.convert(signalField, combo.selectedIndex, separator, field.value);
    } catch (error) {  // the module failed (a trap, no memory left): its message, not an old result
      outcome = { error: String(error) };
    }
    if (outcome.error !== undefined) {
      alert.textContent = outcome.error;
      return;
    }
    alert.textContent = '';
    other.value = outcome.text;
    other.classList.toggle('red', outcome.red);
  };
  edit1.addEventListener('input', () => convertFrom(edit1, edit2, false));
  edit2.addEventListener('input', () => convertFrom(edit2, edit1, true));

  // The key filter sees each typed character before it goes in, as the window's fields do; a typed "."
  // enters the language's separator where that is not ".". The fields hold at most the window's 32767
  // characters (maxlength, which also cuts a longer paste between two characters); a character that the
  // page enters itself keeps to that as well.
  for (const field of [edit1, edit2]) {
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
