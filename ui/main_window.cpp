#include "main_window.h"

#include <QEvent>
#include <QScreen>

#include "conversion.h"
#include "description_lines.h"
#include "graduation_catalogue.h"
#include "numeric_key_filter.h"

namespace tarnvell::ui {
namespace {

constexpr int ClientWidth = 277;
constexpr int ClientHeight = 188;

// The memo's background: the light grey of an inactive window border.
const QColor InactiveBorderColour(212, 208, 200);

// Names a control and puts it at its place in its parent.
template <typename Control>
Control* Place(Control* control, const char* name, QRect bounds) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(bounds);
    return control;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, QRect bounds) {
    auto* label = Place(new QLabel(QString::fromUtf8(caption), parent), name, bounds);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QToolButton* MakeFlatButton(QWidget* parent, const char* name, const char* caption, QRect bounds) {
    auto* button = Place(new QToolButton(parent), name, bounds);
    button->setText(QString::fromUtf8(caption));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Writes a conversion's outcome into the other field; the out-of-range text turns red first.
void ShowOutcome(LineEdit& field, const ConversionOutcome& outcome) {
    switch (outcome.Kind) {
    case OutcomeKind::Cleared:
        SetText(field, "");
        break;
    case OutcomeKind::Converted:
        SetText(field, outcome.Text);
        break;
    case OutcomeKind::OutOfRange:
        SetFontColour(field, clRed);
        SetText(field, OutOfRangeText);
        break;
    }
}

}  // namespace

TForm1::TForm1(DecimalSeparatorSource readDecimalSeparator)
    : readDecimalSeparator_(std::move(readDecimalSeparator)),
      decimalSeparator_(UsableDecimalSeparator(readDecimalSeparator_())) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarnvell V1.0"));
    // A fixed-size window with a system menu and a close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(WindowTextFont());

    CreateControls();
    BindHandlers();
    Application::RunHandler([this] { FormCreate(); });
}

void TForm1::CreateControls() {
    Panel3 = Place(new Panel(this, Panel::InnerBevel::Lowered, Panel::Border::None), "Panel3", {0, 0, 277, 50});
    Panel1 = Place(new Panel(this, Panel::InnerBevel::None, Panel::Border::None), "Panel1", {0, 50, 277, 138});
    Panel2 = Place(new Panel(Panel1, Panel::InnerBevel::None, Panel::Border::Single), "Panel2", {1, 1, 144, 136});

    Label1 = MakeLabel(Panel2, "Label1", "热电偶、热电阻分度号", {4, 5, 125, 13});
    Label2 = MakeLabel(Panel2, "Label2", " ℃ 温度", {88, 53, 48, 12});
    Label3 = MakeLabel(Panel2, "Label3", "mV 电势", {92, 74, 42, 12});
    SpeedButton1 = MakeFlatButton(Panel2, "SpeedButton1", "关于", {7, 102, 54, 25});
    SpeedButton2 = MakeFlatButton(Panel2, "SpeedButton2", "退出", {76, 102, 54, 25});

    ComboBox1 = Place(new QComboBox(Panel2), "ComboBox1", {4, 22, 110, 20});
    for (const Graduation& graduation : GraduationCatalogue()) {
        ComboBox1->addItem(QString::fromUtf8(graduation.ItemText.data(), static_cast<qsizetype>(graduation.ItemText.size())));
    }
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setToolTip(QStringLiteral("选择需要查询的热电偶、热电阻分度号"));

    Edit1 = Place(new LineEdit(Panel2), "Edit1", {4, 48, 86, 20});
    Edit1->setToolTip(QStringLiteral("根据温度查询相应的电势值、电阻值"));
    Edit2 = Place(new LineEdit(Panel2), "Edit2", {4, 73, 86, 20});
    Edit2->setToolTip(QStringLiteral("根据电势值、电阻值查询相应的温度"));

    Memo1 = Place(new QPlainTextEdit(Panel1), "Memo1", {145, 1, 131, 136});
    Memo1->setReadOnly(true);
    // Read-only, but the caret still moves and selects with the keyboard.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, InactiveBorderColour);
    Memo1->setPalette(memoPalette);

    setTabOrder(ComboBox1, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Memo1);
    ComboBox1->setFocus(Qt::OtherFocusReason);
}

void TForm1::BindHandlers() {
    Bind(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    Bind(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    Bind(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    Edit1->SetKeyPressHandler([this](LineEdit& Sender, char32_t& Key) { Edit1KeyPress(Sender, Key); });
    Edit2->SetKeyPressHandler([this](LineEdit& Sender, char32_t& Key) { Edit2KeyPress(Sender, Key); });
    Bind(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    Bind(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

void TForm1::SetAboutWindowOpener(std::function<void()> showAboutWindow) {
    showAboutWindow_ = std::move(showAboutWindow);
}

// The memo starts with the description of the first graduation; the caret, the view and the focus are
// left where they are.
void TForm1::FormCreate() {
    for (const std::string& line : DescriptionLines(0, TextOf(*ComboBox1))) {
        AppendLine(*Memo1, line);
    }
}

// A graduation was picked: describe it, name its unit, and move into the description, at its top.
// The two fields keep their texts and colours until the user types again.
void TForm1::ComboBox1Change() {
    const GraduationIndex index = ComboBox1->currentIndex();
    ClearMemo(*Memo1);
    for (const std::string& line : DescriptionLines(index, TextOf(*ComboBox1))) {
        AppendLine(*Memo1, line);
    }
    SetCaption(*Label3, KindOf(index) == GraduationKind::Thermocouple ? "mV 电势" : "Ω 欧姆");
    SetFocus(*Memo1);
    SetCaretPosition(*Memo1, 0);
    ScrollToTop(*Memo1);
}

// Runs only while the user works in Edit1, so the result written into Edit1 by Edit2Change converts
// nothing back. A text that is no number throws EConvertError: Edit2 keeps its text, already in the
// normal colour, and the error box shows the message.
void TForm1::Edit1Change() {
    if (!Focused(*Edit1)) {
        return;
    }
    SetFontColour(*Edit1, clWindowText);
    SetFontColour(*Edit2, clWindowText);
    ShowOutcome(*Edit2, TemperatureToSignal(TextOf(*Edit1), ComboBox1->currentIndex(), DecimalSeparator()));
}

// The same in the other direction: from the signal in Edit2 to the temperature in Edit1.
void TForm1::Edit2Change() {
    if (!Focused(*Edit2)) {
        return;
    }
    SetFontColour(*Edit1, clWindowText);
    SetFontColour(*Edit2, clWindowText);
    ShowOutcome(*Edit1, SignalToTemperature(TextOf(*Edit2), ComboBox1->currentIndex(), DecimalSeparator()));
}

void TForm1::Edit1KeyPress(LineEdit& Sender, char32_t& Key) { FilterNumberKey(Sender, Key); }

void TForm1::Edit2KeyPress(LineEdit& Sender, char32_t& Key) { FilterNumberKey(Sender, Key); }

void TForm1::FilterNumberKey(LineEdit& Sender, char32_t& Key) const {
    constexpr int MaxDecimals = 4;
    FilterNumericKey(Utf16TextOf(Sender), CaretPosition(Sender), SelectionLength(Sender), Key,
                     KeyFilterMode::DecimalNumber, MaxDecimals, decimalSeparator_.toUcs4().front());
}

// "退出": closing the main window ends the program.
void TForm1::SpeedButton1Click() { close(); }

// "关于": shows the About window.
void TForm1::SpeedButton2Click() {
    if (showAboutWindow_) {
        showAboutWindow_();
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        decimalSeparator_ = UsableDecimalSeparator(readDecimalSeparator_());
    }
    QWidget::changeEvent(event);
}

// Centred on the desktop when first shown; later showings keep the last position.
void TForm1::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        // The frame is centred where the window system already knows its size; elsewhere the client area.
        move(screen()->geometry().center() - (frameGeometry().center() - pos()));
    }
    QWidget::showEvent(event);
}

}  // namespace tarnvell::ui
