#include "windows/about_window.h"

#include <QDesktopServices>
#include <QMouseEvent>

#include "window_rules/about_texts.h"
#include "window_rules/support_address.h"
#include "windows/controls.h"

namespace tarnvell::ui {
namespace {

constexpr auto& Places = geometry::AboutWindowPlaces;

}  // namespace

QUrl MailLink(std::string_view supportAddress) {
    QUrl link;
    link.setScheme(QStringLiteral("mailto"));
    link.setPath(QString::fromUtf8(supportAddress), QUrl::DecodedMode);
    // Every character of the subject but letters, digits and "-._~" is percent-encoded; QUrl keeps the
    // encoded brackets as they are.
    link.setQuery(QStringLiteral("Subject=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(MailSubject))),
                  QUrl::StrictMode);
    return link;
}

TForm2::TForm2(ProgramServices& services)
    : FixedWindow(geometry::AboutWindowName, QStringLiteral("关于"), geometry::AboutWindowClientSize),
      services_(services) {
    // Closing hides the window (it is never deleted), and a shown About window does not keep the program
    // running once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Moves over the bare surface reset the contact labels.
    setMouseTracking(true);

    CreateControls();
    BindHandlers();
    services_.RunHandler([this] { FormCreate(); });
}

void TForm2::CreateControls() {
    Label1 = MakeCaption(this, Places, "Label1", ProgramVersionText);
    Bevel1 = MakeBevel(this, Places, "Bevel1");
    Label2 = Place(new LinkLabel(this, ContactLine(SupportAddress)), Places, "Label2");
    Label3 = MakeCaption(this, Places, "Label3", "适用于： Windows95/98/ME/NT/2000/XP/2003");
    Label4 = Place(new LinkLabel(this, SupportLine(SupportAddress)), Places, "Label4");
    Label5 = MakeCaption(this, Places, "Label5", "软件状态： 免费版");
    Bevel2 = MakeBevel(this, Places, "Bevel2");
    Bevel3 = MakeBevel(this, Places, "Bevel3");
    SpeedButton1 = MakeFlatButton(this, Places, "SpeedButton1", "确定");
    SpeedButton4 = MakeFlatButton(this, Places, "SpeedButton4", "联系作者");
    Bevel4 = MakeBevel(this, Places, "Bevel4");
    SpeedButton2 = MakeFlatButton(this, Places, "SpeedButton2", "程序简介");
    StaticText1 = MakeCaption(this, Places, "StaticText1", TermsOfUseNotice);
    StaticText1->setWordWrap(true);
}

void TForm2::BindHandlers() {
    Bind(services_, Label2, &LinkLabel::Clicked, this, [this] { Label2Click(); });
    Bind(services_, Label4, &LinkLabel::Clicked, this, [this] { Label4Click(); });
    Bind(services_, Label2, &LinkLabel::MouseMoved, this, [this] { Label2MouseMove(); });
    Bind(services_, Label4, &LinkLabel::MouseMoved, this, [this] { Label4MouseMove(); });
    Bind(services_, SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    Bind(services_, SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    Bind(services_, SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton4Click(); });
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
    if (childAt(event->position().toPoint()) == nullptr) services_.RunHandler([this] { FormMouseMove(); });
}

void TForm2::FormMouseMove() {
    Label2->ShowAsLink(false);
    Label4->ShowAsLink(false);
}

// A contact label stays highlighted until the pointer next moves over the bare surface of the window, also
// after its click has brought the mail program to the front.
void TForm2::Label2MouseMove() { Label2->ShowAsLink(true); }

void TForm2::Label4MouseMove() { Label4->ShowAsLink(true); }

void TForm2::Label2Click() { SpeedButton4->click(); }

void TForm2::Label4Click() { SpeedButton4->click(); }

// "确定"
void TForm2::SpeedButton1Click() { hide(); }

// "程序简介"
void TForm2::SpeedButton2Click() { services_.ShowInformation("程序简介", IntroductionMessage(SupportAddress)); }

// "联系作者": the desktop opens the user's mail program. When none takes the link, nothing is shown.
void TForm2::SpeedButton4Click() { QDesktopServices::openUrl(MailLink(SupportAddress)); }

}  // namespace tarnvell::ui
