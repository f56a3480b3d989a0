#include "about_window.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "about_texts.h"
#include "application.h"
#include "support_address.h"

namespace tarnvell::ui {
namespace {

constexpr int ClientWidth = 305;
constexpr int ClientHeight = 219;

// The look of a contact label under the pointer.
void ShowAsLinkUnderPointer(QLabel& label) {
    SetFontColour(label, clBlue);
    IncludeFontStyles(label, {fsUnderline, fsItalic});
}

void ShowAsPlainText(QLabel& label) {
    SetFontColour(label, clWindowText);
    ExcludeFontStyles(label, {fsUnderline, fsItalic});
}

}  // namespace

QUrl MailLink(std::string_view supportAddress) {
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(FromUtf8(supportAddress), QUrl::DecodedMode);
    // Every character of the subject but letters, digits and "-._~" is percent-encoded; QUrl keeps the
    // encoded brackets as they are.
    link.setQuery(QStringLiteral("Subject=") + QString::fromLatin1(QUrl::toPercentEncoding(FromUtf8(MailSubject))),
                  QUrl::StrictMode);
    return link;
}

TForm2::TForm2() {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("关于"));
    // A fixed-size window with a system menu and a close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientWidth, ClientHeight);
    setFont(WindowTextFont());
    // Closing hides the window (it is never deleted), and a shown About window does not keep the program
    // running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Moves over the bare surface reset the contact labels.
    setMouseTracking(true);

    CreateControls();
    BindHandlers();
    Application::RunHandler([this] { FormCreate(); });
}

void TForm2::CreateControls() {
    Label1 = MakeLabel(this, "Label1", ProgramVersionText, {18, 8, 247, 13});
    Bevel1 = MakeBevel(this, "Bevel1", {18, 25, 269, 2});
    Label2 = MakeLabel(this, "Label2", ContactLine(SupportAddress), {18, 35, 234, 13});
    Label3 = MakeLabel(this, "Label3", "适用于： Windows95/98/ME/NT/2000/XP/2003", {18, 52, 255, 13});
    Label4 = MakeLabel(this, "Label4", SupportLine(SupportAddress), {18, 70, 175, 13});
    Label5 = MakeLabel(this, "Label5", "软件状态： 免费版", {18, 87, 103, 12});
    Bevel2 = MakeBevel(this, "Bevel2", {18, 105, 269, 2});
    Bevel3 = MakeBevel(this, "Bevel3", {18, 176, 269, 2});
    SpeedButton1 = MakeFlatButton(this, "SpeedButton1", "确定", {203, 183, 74, 24});
    SpeedButton4 = MakeFlatButton(this, "SpeedButton4", "联系作者", {116, 183, 74, 24});
    Bevel4 = MakeBevel(this, "Bevel4", {18, 211, 269, 2});
    SpeedButton2 = MakeFlatButton(this, "SpeedButton2", "程序简介", {29, 183, 74, 24});
    StaticText1 = MakeLabel(this, "StaticText1", TermsOfUseNotice, {18, 112, 269, 61});
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (Label* link : {Label2, Label4}) {
        link->setCursor(Qt::PointingHandCursor);
        link->setMouseTracking(true);
    }
}

void TForm2::BindHandlers() {
    Bind(Label2, &Label::Clicked, this, [this] { Label2Click(); });
    Bind(Label4, &Label::Clicked, this, [this] { Label4Click(); });
    Bind(Label2, &Label::MouseMoved, this, [this] { Label2MouseMove(); });
    Bind(Label4, &Label::MouseMoved, this, [this] { Label4MouseMove(); });
    Bind(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    Bind(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    Bind(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
}

void TForm2::ShowInFront() {
    show();
    raise();
    activateWindow();
}

// Above every window that is not itself kept on top, the main window included.
void TForm2::FormCreate() { setWindowFlag(Qt::WindowStaysOnTopHint, true); }

// Over the bare surface only. Qt drops a move without a button over a control that does not track the
// pointer, and passes one up from a control that tracks it but ignores it; such a move is still over
// that control and changes nothing.
void TForm2::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (childAt(event->position().toPoint()) == nullptr) {
        Application::RunHandler([this] { FormMouseMove(); });
    }
}

void TForm2::FormMouseMove() {
    ShowAsPlainText(*Label2);
    ShowAsPlainText(*Label4);
}

// A contact label stays highlighted until the pointer next moves over the bare surface of the window, also
// after its click has brought the mail program to the front.
void TForm2::Label2MouseMove() { ShowAsLinkUnderPointer(*Label2); }

void TForm2::Label4MouseMove() { ShowAsLinkUnderPointer(*Label4); }

void TForm2::Label2Click() { SpeedButton4->click(); }

void TForm2::Label4Click() { SpeedButton4->click(); }

// "确定"
void TForm2::SpeedButton1Click() { hide(); }

// "程序简介"
void TForm2::SpeedButton2Click() {
    Application::ShowMessage(QMessageBox::Information, QStringLiteral("程序简介"),
                             FromUtf8(IntroductionMessage(SupportAddress)));
}

// "联系作者": the desktop opens the user's mail program. When none takes the link, nothing is shown.
void TForm2::SpeedButton4Click() { QDesktopServices::openUrl(MailLink(SupportAddress)); }

// Centred on the desktop when first shown; later showings keep the last position.
void TForm2::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        CentreOnDesktop(*this);
    }
    QWidget::showEvent(event);
}

}  // namespace tarnvell::ui
