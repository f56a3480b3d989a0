#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>

#include "decimal_separator.h"
#include "platform.h"

namespace tarnvell::ui {

// The main window, Form1: pick a graduation, type a temperature into Edit1 and read the signal in
// Edit2, or type a signal into Edit2 and read the temperature in Edit1; Memo1 describes the graduation.
//
// The controls carry their designer names, as members and as Qt object names. The handlers are named
// after the control and the event they serve; the two buttons' handlers are crossed with the buttons'
// names: "关于" (SpeedButton1) runs SpeedButton2Click, "退出" (SpeedButton2) runs SpeedButton1Click.
class TForm1 : public QWidget {
public:
    // Where the window reads the decimal separator: at creation and on every locale change.
    using DecimalSeparatorSource = std::function<QString()>;

    explicit TForm1(DecimalSeparatorSource readDecimalSeparator = SystemDecimalSeparator);

    // What "关于" does. The About window sets it when it is created; until then the button does nothing.
    void SetAboutWindowOpener(std::function<void()> showAboutWindow);

    Panel* Panel3;  // across the top; holds the banner
    Panel* Panel1;
    Panel* Panel2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;  // unit of Edit2
    QToolButton* SpeedButton1;  // "关于"
    QToolButton* SpeedButton2;  // "退出"
    QComboBox* ComboBox1;
    LineEdit* Edit1;  // temperature
    LineEdit* Edit2;  // EMF or resistance
    QPlainTextEdit* Memo1;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateControls();
    void BindHandlers();

    void FormCreate();
    void ComboBox1Change();
    void Edit1Change();
    void Edit2Change();
    void Edit1KeyPress(LineEdit& Sender, char32_t& Key);
    void Edit2KeyPress(LineEdit& Sender, char32_t& Key);
    void SpeedButton1Click();
    void SpeedButton2Click();

    void FilterNumberKey(LineEdit& Sender, char32_t& Key) const;
    std::string DecimalSeparator() const { return decimalSeparator_.toStdString(); }

    DecimalSeparatorSource readDecimalSeparator_;
    QString decimalSeparator_;
    std::function<void()> showAboutWindow_;
    bool shownBefore_ = false;
};

}  // namespace tarnvell::ui
