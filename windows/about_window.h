#pragma once

#include <QFrame>
#include <QLabel>
#include <QToolButton>
#include <QUrl>
#include <string_view>

#include "widgets/link_label.h"
#include "windows/fixed_window.h"
#include "windows/program_services.h"

namespace tarnvell::ui {

// The mail link that "联系作者" hands to the desktop: "mailto:" + address + "?Subject=[Tarnvell V1.0]",
// percent-encoded as mail links must be (the brackets as %5B and %5D, the space as %20), so that the
// mail program receives the address and the subject intact.
QUrl MailLink(std::string_view supportAddress);

// The About window, Form2: name and version, contact and support lines, the systems it runs on, its
// status and the terms of use; buttons for the introduction, for a message to the support address and
// for hiding the window.
//
// Created hidden at start-up and never destroyed: "确定", the close button and the system menu hide it,
// and it comes back at its last position with its labels as they were. While shown it stays above all
// ordinary windows, the main window included. It is modeless, and it never keeps the program running:
// closing the main window ends the program even while this window is shown.
//
// The controls carry their designer names, as members and as Qt object names.
class TForm2 : public FixedWindow {
public:
    explicit TForm2(ProgramServices& services);

    // Shows the window, or brings it to the front when it is already shown.
    void ShowInFront();

    QLabel* Label1;  // name and version
    QFrame* Bevel1;
    LinkLabel* Label2;  // contact line, a link to the mail program
    QLabel* Label3;     // supported systems
    LinkLabel* Label4;  // support line, a link to the mail program
    QLabel* Label5;     // software status
    QFrame* Bevel2;
    QFrame* Bevel3;
    QToolButton* SpeedButton1;  // "确定"
    QToolButton* SpeedButton4;  // "联系作者"
    QFrame* Bevel4;
    QToolButton* SpeedButton2;  // "程序简介"
    QLabel* StaticText1;        // terms of use

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void BindHandlers();

    void FormCreate();
    void FormMouseMove();
    void Label2MouseMove();
    void Label4MouseMove();
    void Label2Click();
    void Label4Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton4Click();

    ProgramServices& services_;
};

}  // namespace tarnvell::ui
