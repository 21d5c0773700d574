/*
 * A top-level help window: a text browser whose HTML pages pass through HelpPageHtml, with back,
 * forward and contents buttons above it. The back and forward buttons follow the browser's history
 * signals, and each change of page retitles the window from the page's title. ShowTopic switches
 * between modal and non-modal so that the help stays usable while another modal window is open.
 */
#include "app/HelpWindow.h"

#include "app/HelpTopics.h"
#include "engine/FeatureSwitches.h"
#include "widgets/ScreenFit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Shows each page as this build offers it (HelpPageHtml).
class THelpBrowser final : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

    // Only HTML that loaded is rewritten, and other resources or failed loads pass through
    // unchanged. Text may arrive as a string or as bytes, and bytes are read as UTF-8.
    QVariant loadResource(int type, const QUrl &name) override
    {
        QVariant resource = QTextBrowser::loadResource(type, name);
        if (type != QTextDocument::HtmlResource || !resource.isValid())
            return resource;
        const QString html = resource.typeId() == QMetaType::QString
                                 ? resource.toString()
                                 : QString::fromUtf8(resource.toByteArray());
        return HelpPageHtml(html, FeatureSwitches());
    }
};

} // namespace

THelpWindow::THelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window), browser_(new THelpBrowser(this)),
      back_(new QPushButton(QStringLiteral("&Back"), this)),
      forward_(new QPushButton(QStringLiteral("&Forward"), this)),
      contents_(new QPushButton(QStringLiteral("&Contents"), this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    // Closing the help window never counts toward ending the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(true);
    back_->setObjectName(QStringLiteral("HelpBack"));
    forward_->setObjectName(QStringLiteral("HelpForward"));
    contents_->setObjectName(QStringLiteral("HelpContents"));
    // Both buttons stay disabled until the browser reports history in that direction.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contents_, &QPushButton::clicked, this,
            [this] { browser_->setSource(HelpPageUrl(HelpTopic::MainWindow)); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &THelpWindow::UpdateTitle);
    // Esc closes the help as it closes the program's dialogs.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addWidget(contents_);
    buttons->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_, 1);

    // The size is measured in text lines: a font height of 16 gives 800 by 640.
    const int line = fontMetrics().height();
    resize(line * 50, line * 40);
    FitToScreenOnShow(*this, TCentreOn::Parent);
    UpdateTitle();
}

void THelpWindow::ShowTopic(const QString &topic)
{
    // Another modal window makes the help application-modal, so that it accepts input; otherwise
    // it is non-modal.
    const QWidget *modal = QApplication::activeModalWidget();
    const Qt::WindowModality wanted =
        modal != nullptr && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
        // Modality can only change while the window is hidden.
        hide();
        setWindowModality(wanted);
    }
    browser_->setSource(HelpPageUrl(topic));
    show();
    raise();
    activateWindow();
}

void THelpWindow::UpdateTitle()
{
    setWindowTitle(HelpWindowTitle(browser_->documentTitle()));
}
