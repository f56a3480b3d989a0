#include "windows/main_window.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QShortcut>
#include <QTextCursor>

#include "core/program_version.h"
#include "window_rules/description_lines.h"
#include "window_rules/numeric_key_filter.h"
#include "window_rules/reference_notes.h"
#include "windows/controls.h"

namespace tarnvell::ui {
namespace {

constexpr auto& Places = geometry::MainWindowPlaces;

// The memo's background: the light grey of an inactive window border.
const QColor InactiveBorderColour(212, 208, 200);

void SetTextColour(QLineEdit& field, FieldColour colour) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Text, colour == FieldColour::Red
                                         ? QColor(Qt::red)
                                         : QApplication::palette(&field).color(QPalette::Text));
    field.setPalette(palette);
}

// The colour first, so that the out-of-range text appears in red at once.
void Show(QLineEdit& field, const FieldContent& content) {
    SetTextColour(field, content.Colour);
    field.setText(QString::fromStdString(content.Text));
}

}  // namespace

TForm1::TForm1(ProgramServices& services, DecimalSeparatorSource readDecimalSeparator)
    : FixedWindow(geometry::MainWindowName, QString::fromUtf8(ProgramTitle), geometry::MainWindowClientSize),
      services_(services),
      readDecimalSeparator_(std::move(readDecimalSeparator)),
      decimalSeparator_(UsableDecimalSeparator(readDecimalSeparator_())) {
    CreateControls();
    BindHandlers();
    services_.RunHandler([this] { FormCreate(); });
}

void TForm1::CreateControls() {
    using Bevel = BevelPanel::InnerBevel;
    using Border = BevelPanel::Border;
    Panel3 = Place(new BevelPanel(this, Bevel::Lowered, Border::None), Places, "Panel3");
    CreateBanner();
    Panel1 = Place(new BevelPanel(this, Bevel::None, Border::None), Places, "Panel1");
    Panel2 = Place(new BevelPanel(Panel1, Bevel::None, Border::Single), Places, "Panel2");

    Label1 = MakeCaption(Panel2, Places, "Label1", "热电偶、热电阻分度号");
    Label2 = MakeCaption(Panel2, Places, "Label2", " ℃ 温度");
    Label3 = MakeCaption(Panel2, Places, "Label3", "mV 电势");
    SpeedButton1 = MakeFlatButton(Panel2, Places, "SpeedButton1", "关于");
    SpeedButton2 = MakeFlatButton(Panel2, Places, "SpeedButton2", "退出");

    ComboBox1 = Place(new QComboBox(Panel2), Places, "ComboBox1");
    for (const Graduation& graduation : GraduationCatalogue()) {
        ComboBox1->addItem(QString::fromUtf8(graduation.ItemText));
    }
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setToolTip(QStringLiteral("选择需要查询的热电偶、热电阻分度号"));
    // Screen readers name a drop-down list by its selected item and say what it is for by the label
    // that the list is the buddy of: Label1. The caption has no mnemonic, so nothing else changes.
    Label1->setBuddy(ComboBox1);

    Edit1 = Place(new FilteredLineEdit(Panel2), Places, "Edit1");
    Edit1->setToolTip(QStringLiteral("根据温度查询相应的电势值、电阻值"));
    Edit2 = Place(new FilteredLineEdit(Panel2), Places, "Edit2");
    Edit2->setToolTip(QStringLiteral("根据电势值、电阻值查询相应的温度"));
    // What screen readers call the fields: what each holds, with its unit.
    Edit1->setAccessibleName(QString::fromUtf8(TemperatureFieldName));
    Edit2->setAccessibleName(QString::fromUtf8(SignalFieldName(0)));

    Memo1 = Place(new QPlainTextEdit(Panel1), Places, "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setAccessibleName(QStringLiteral("分度号说明"));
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

// The banner fills Panel3 inside its two bevels. The hot spots come after it, so they lie above it; having
// no picture they draw nothing, and only the hand cursor shows where they are.
void TForm1::CreateBanner() {
    Image1 = Place(new Picture(Panel3), Places, "Image1");
    // With the picture of twice the pixels for screens that scale by two, named as Qt names such variants.
    Image1->SetPicture(QImage(QStringLiteral(":/banner.jpg")), QImage(QStringLiteral(":/banner@2x.jpg")));
    Image2 = Place(new Picture(Panel3), Places, "Image2");
    Image3 = Place(new Picture(Panel3), Places, "Image3");
    Image4 = Place(new Picture(Panel3), Places, "Image4");
    Image5 = Place(new Picture(Panel3), Places, "Image5");
    for (Picture* hotSpot : {Image2, Image3, Image4, Image5}) hotSpot->setCursor(Qt::PointingHandCursor);
    // Screen readers name each hot spot by the caption it lies over.
    Image2->setAccessibleName(QStringLiteral("ITS-90 国际温标"));
    Image3->setAccessibleName(QStringLiteral("分度表 Tarnvell"));
    Image4->setAccessibleName(QStringLiteral("热电偶"));
    Image5->setAccessibleName(QStringLiteral("热电阻"));
}

void TForm1::BindHandlers() {
    Bind(services_, ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    Bind(services_, Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    Bind(services_, Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    // A key whose handler fails is dropped.
    Edit1->SetKeyFilter([this](FilteredLineEdit& Sender, char32_t& Key) {
        if (!services_.RunHandler([&] { Edit1KeyPress(Sender, Key); })) Key = 0;
    });
    Edit2->SetKeyFilter([this](FilteredLineEdit& Sender, char32_t& Key) {
        if (!services_.RunHandler([&] { Edit2KeyPress(Sender, Key); })) Key = 0;
    });
    Bind(services_, SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    Bind(services_, SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // F1 shows the About window from the keyboard, as "关于" does; the flat button itself takes no focus.
    Bind(services_, new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
         [this] { SpeedButton2Click(); });
    Bind(services_, Image2, &Picture::Clicked, this, [this] { Image2Click(); });
    Bind(services_, Image3, &Picture::Clicked, this, [this] { Image3Click(); });
    Bind(services_, Image4, &Picture::Clicked, this, [this] { Image4Click(); });
    Bind(services_, Image5, &Picture::Clicked, this, [this] { Image5Click(); });
}

void TForm1::AppendDescription(GraduationIndex graduation) {
    QTextCursor end(Memo1->document());
    end.movePosition(QTextCursor::End);
    for (const std::string& line : DescriptionLines(graduation, ComboBox1->currentText().toStdString())) {
        end.insertText(QString::fromStdString(line) + u'\n');
    }
}

// The memo starts with the description of the first graduation; the caret, the view and the focus are
// left where they are.
void TForm1::FormCreate() { AppendDescription(0); }

// A graduation was picked: describe it, name its unit, and move into the description, at its top.
// The two fields keep their texts and colours until the user types again.
void TForm1::ComboBox1Change() {
    const GraduationIndex graduation = ComboBox1->currentIndex();
    Memo1->clear();
    AppendDescription(graduation);
    Label3->setText(QString::fromUtf8(SignalUnitCaption(graduation)));
    Edit2->setAccessibleName(QString::fromUtf8(SignalFieldName(graduation)));
    Memo1->setFocus(Qt::OtherFocusReason);
    QTextCursor caret = Memo1->textCursor();
    caret.setPosition(0);
    Memo1->setTextCursor(caret);
    Memo1->verticalScrollBar()->setValue(Memo1->verticalScrollBar()->minimum());
}

void TForm1::ResetFieldColours() {
    SetTextColour(*Edit1, FieldColour::WindowText);
    SetTextColour(*Edit2, FieldColour::WindowText);
}

// Runs only while the user works in Edit1, so the result written into Edit1 by Edit2Change converts
// nothing back. A text that is no number throws EConvertError: Edit2 keeps its text, already in the
// normal colour, and the error box shows the message.
void TForm1::Edit1Change() {
    if (!Edit1->hasFocus()) return;
    ResetFieldColours();
    Show(*Edit2, OtherFieldAfterChange(NumberField::Temperature, Edit1->text().toStdString(),
                                       ComboBox1->currentIndex(), DecimalSeparator()));
}

// The same in the other direction: from the signal in Edit2 to the temperature in Edit1.
void TForm1::Edit2Change() {
    if (!Edit2->hasFocus()) return;
    ResetFieldColours();
    Show(*Edit1, OtherFieldAfterChange(NumberField::Signal, Edit2->text().toStdString(), ComboBox1->currentIndex(),
                                       DecimalSeparator()));
}

void TForm1::Edit1KeyPress(FilteredLineEdit& Sender, char32_t& Key) { FilterNumberKey(Sender, Key); }

void TForm1::Edit2KeyPress(FilteredLineEdit& Sender, char32_t& Key) { FilterNumberKey(Sender, Key); }

// A typed full stop enters the locale's separator where the point rule admits one.
void TForm1::FilterNumberKey(FilteredLineEdit& Sender, char32_t& Key) const {
    constexpr int MaxDecimals = 4;
    const QString text = Sender.text();
    const int caretPosition = Sender.hasSelectedText() ? Sender.selectionStart() : Sender.cursorPosition();
    const int selectionLength = Sender.hasSelectedText() ? Sender.selectionLength() : 0;
    const char32_t separator = decimalSeparator_.toUcs4().front();
    Key = KeyAsTyped(Key, separator);
    FilterNumericKey(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), text.size()), caretPosition,
                     selectionLength, Key, KeyFilterMode::DecimalNumber, MaxDecimals, separator);
}

// "退出": closing the main window ends the program.
void TForm1::SpeedButton1Click() { close(); }

// "关于": shows the About window.
void TForm1::SpeedButton2Click() { emit AboutWindowRequested(); }

// The ITS-90 note holds the whole program until it is closed.
void TForm1::Image2Click() { services_.ShowInformation(Its90Note.Title, Its90Note.Text); }

void TForm1::Image3Click() { emit AboutWindowRequested(); }

// The other two notes block nothing: the window goes on converting while they are open, and each click
// opens one more box. The handler returns when its own box is closed.
void TForm1::Image4Click() { services_.ShowOwnerlessInformation(ThermocoupleLawsNote.Title, ThermocoupleLawsNote.Text); }

void TForm1::Image5Click() {
    services_.ShowOwnerlessInformation(ResistanceThermometerNote.Title, ResistanceThermometerNote.Text);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        decimalSeparator_ = UsableDecimalSeparator(readDecimalSeparator_());
    }
    QWidget::changeEvent(event);
}

}  // namespace tarnvell::ui
