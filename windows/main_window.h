#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QToolButton>
#include <functional>
#include <string>

#include "core/graduation_catalogue.h"
#include "widgets/bevel_panel.h"
#include "widgets/filtered_line_edit.h"
#include "widgets/picture.h"
#include "window_rules/number_fields.h"
#include "windows/decimal_separator.h"
#include "windows/fixed_window.h"
#include "windows/program_services.h"

namespace tarnvell::ui {

// The main window, Form1: pick a graduation, type a temperature into Edit1 and read the signal in
// Edit2, or type a signal into Edit2 and read the temperature in Edit1; Memo1 describes the graduation.
// A banner across the top carries four hot spots: three reference notes and the About window.
//
// The controls carry their designer names, as members and as Qt object names. The handlers are named
// after the control and the event they serve; what they decide comes from the window rules. The two
// buttons' handlers are crossed with the buttons' names: "关于" (SpeedButton1) runs SpeedButton2Click,
// "退出" (SpeedButton2) runs SpeedButton1Click.
class TForm1 : public FixedWindow {
    Q_OBJECT
public:
    // Where the window reads the decimal separator: at creation and on every locale change.
    using DecimalSeparatorSource = std::function<QString()>;

    explicit TForm1(ProgramServices& services, DecimalSeparatorSource readDecimalSeparator = SystemDecimalSeparator);

    BevelPanel* Panel3;  // across the top; holds the banner
    Picture* Image1;     // the banner picture
    Picture* Image2;     // hot spot over the ITS-90 caption: the ITS-90 note
    Picture* Image3;     // hot spot over the name's lower line: the About window
    Picture* Image4;     // hot spot over the upper line's left half: the thermocouple laws
    Picture* Image5;     // hot spot over the upper line's right half: resistance thermometers
    BevelPanel* Panel1;
    BevelPanel* Panel2;
    QLabel* Label1;
    QLabel* Label2;              // unit of Edit1
    QLabel* Label3;              // unit of Edit2
    QToolButton* SpeedButton1;   // "关于"
    QToolButton* SpeedButton2;   // "退出"
    QComboBox* ComboBox1;
    FilteredLineEdit* Edit1;  // temperature
    FilteredLineEdit* Edit2;  // EMF or resistance
    QPlainTextEdit* Memo1;

signals:
    // "关于" or the hot spot Image3: the About window is to be shown, or brought to the front.
    void AboutWindowRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void CreateControls();
    void CreateBanner();
    void BindHandlers();

    void FormCreate();
    void ComboBox1Change();
    void Edit1Change();
    void Edit2Change();
    void Edit1KeyPress(FilteredLineEdit& Sender, char32_t& Key);
    void Edit2KeyPress(FilteredLineEdit& Sender, char32_t& Key);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void Image2Click();
    void Image3Click();
    void Image4Click();
    void Image5Click();

    void AppendDescription(GraduationIndex graduation);
    void ResetFieldColours();
    void FilterNumberKey(FilteredLineEdit& Sender, char32_t& Key) const;
    std::string DecimalSeparator() const { return decimalSeparator_.toStdString(); }

    ProgramServices& services_;
    DecimalSeparatorSource readDecimalSeparator_;
    QString decimalSeparator_;
};

}  // namespace tarnvell::ui
