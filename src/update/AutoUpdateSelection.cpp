/*
 * Builds and runs the first-start dialog that asks whether to look for updates automatically, with
 * the manual choice R2 selected by default. Each show clears the first-run flag held through TReg.
 * Every way of closing goes through CloseBClick, which stores whether R1 is checked as the
 * automatic-check setting and accepts. Ask is the usual entry: it runs the dialog modally and
 * returns that stored choice, and the link opens the proxy form when one was given.
 */
#include "update/AutoUpdateSelection.h"

#include "project/Reg.h"
#include "update/ProxyForm.h"
#include "update/UpdateSettings.h"
#include "update/UpdateTexts.h"
#include "widgets/ScreenFit.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Plain-text format keeps the texts from being read as rich text, and word wrap lets the notes
// follow the fixed width set below.
QLabel *NewText(const QString &text, const char *name, QWidget *parent, bool bold = false)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

TAutoUpdateSelection::TAutoUpdateSelection(TProxyForm *proxyForm, QWidget *parent)
    : QDialog(parent), proxyForm_(proxyForm)
{
    FormCreate();
}

bool TAutoUpdateSelection::Ask(TProxyForm *proxyForm, QWidget *parent)
{
    // The window lives on the stack, so it is destroyed only after its choice has been read.
    TAutoUpdateSelection window(proxyForm, parent);
    // The result of exec() is not needed: reject also leads to CloseBClick, so the choice is
    // stored however the window closes.
    window.exec();
    return window.AutomaticUpdateCheck();
}

void TAutoUpdateSelection::FormCreate()
{
    setObjectName(QStringLiteral("AutoUpdateSelection"));
    setWindowTitle(UpdateText::AutoUpdateCaption);
    // A dialog frame with a title but no title-bar buttons: "&Close" is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::MSWindowsFixedSizeDialogHint);

    lblTitle = NewText(UpdateText::ProgramTitle, "lblTitle", this, true);
    QFont titleFont = lblTitle->font();
    // The title is 1.4 times the base size; for example, 9 pt becomes 12.6 pt.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.4);
    lblTitle->setFont(titleFont);

    R1 = new QRadioButton(UpdateText::EnableChoice, this);
    R1->setObjectName(QStringLiteral("R1"));
    R2 = new QRadioButton(UpdateText::ManualChoice, this);
    R2->setObjectName(QStringLiteral("R2"));
    // Closing without touching the choices therefore stores false.
    R2->setChecked(true);

    Url = new QLabel(this);
    Url->setObjectName(QStringLiteral("Url"));
    Url->setTextFormat(Qt::RichText);
    // The text is HTML-escaped because the label is rich text. UrlClick does not look at the link
    // target "proxy".
    Url->setText(
        QStringLiteral("<a href=\"proxy\">%1</a>").arg(UpdateText::UseProxyLink.toHtmlEscaped()));
    Url->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(Url, &QLabel::linkActivated, this, &TAutoUpdateSelection::UrlClick);

    CloseB = new QPushButton(UpdateText::CloseButton, this);
    CloseB->setObjectName(QStringLiteral("CloseB"));
    CloseB->setToolTip(UpdateText::CloseHint);
    CloseB->setDefault(true);
    connect(CloseB, &QPushButton::clicked, this, &TAutoUpdateSelection::CloseBClick);

    auto *choices = new QVBoxLayout;
    // The choices are indented by two average characters; this indent is added into the width
    // below.
    choices->setContentsMargins(fontMetrics().averageCharWidth() * 2, 0, 0, 0);
    choices->addWidget(R1);
    choices->addWidget(R2);
    choices->addWidget(Url);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CloseB);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(NewText(UpdateText::AutoUpdateIntro, "lblIntro", this));
    layout->addWidget(NewText(UpdateText::AutoUpdateSelect, "lblSelect", this));
    layout->addLayout(choices);
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(NewText(UpdateText::ImportantNote, "lblImportantNote", this, true));
    layout->addWidget(NewText(UpdateText::FirewallNote, "lblFirewallNote", this));
    layout->addSpacing(fontMetrics().height() / 2);
    layout->addWidget(NewText(UpdateText::ManualCheckHeading, "lblManualHeading", this, true));
    layout->addWidget(NewText(UpdateText::ManualCheckHow, "lblManualHow", this));
    layout->addLayout(buttons);

    // Wide enough for the longer choice on one line; the notes wrap to that width.
    const int width = std::max(R2->sizeHint().width(), fontMetrics().averageCharWidth() * 70) +
                      layout->contentsMargins().left() + layout->contentsMargins().right() +
                      choices->contentsMargins().left();
    setFixedWidth(width);
    // The height is computed for that width, so all wrapped notes fit inside the fixed size.
    setFixedHeight(layout->totalHeightForWidth(width));
}

void TAutoUpdateSelection::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TAutoUpdateSelection::FormShow()
{
    lblTitle->setText(UpdateText::ProgramTitle);
    // A window that is shown again reports off until "&Close" is pressed again.
    automaticUpdateCheck_ = false;
    TReg reg;
    // The flag is written only when it is still set.
    if (ReadFirstRun(reg))
        WriteFirstRun(reg, false);
    FitToScreen(*this, TCentreOn::Screen);
}

void TAutoUpdateSelection::CloseBClick()
{
    // Only R1 counts as on; R2 checked gives false.
    automaticUpdateCheck_ = R1->isChecked();
    TReg reg;
    WriteAutomaticCheck(reg, automaticUpdateCheck_);
    QDialog::accept();
}

// Esc and the close request end here instead of rejecting, so the dialog always ends as Accepted.
void TAutoUpdateSelection::reject()
{
    CloseBClick();
}

void TAutoUpdateSelection::UrlClick()
{
    // The proxy form runs as a nested modal window; with no form given, the link does nothing.
    if (proxyForm_ != nullptr)
        proxyForm_->exec();
}
