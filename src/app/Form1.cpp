/*
 * Builds the program's main window. It holds the menus, a toolbar that reuses actions from the
 * File menu, four status panels, and a white client area with the background picture and the
 * links. It also connects the update component, its indicator and its credential prompt. Actions
 * are created by NewAction and found again by object name, so the toolbar depends on BuildMenus
 * having run first. Two single-shot timers are prepared here and call SplashTimerTimer and
 * Timer1Timer when started. The other windows and the command-line project arrive afterwards
 * through SetWindows and SetCommandLineProject.
 */
#include "app/Form1.h"

#include "app/DesktopShell.h"
#include "app/HelpWindow.h"
#include "app/Link.h"
#include "app/Literature.h"
#include "app/Loading.h"
#include "app/ShellTexts.h"
#include "app/StatusPanel.h"
#include "app/StatusTexts.h"
#include "app/SvgPicture.h"
#include "project/Reg.h"
#include "project/UserMessages.h"
#include "update/CredentialDialog.h"
#include "update/UpdateComponent.h"
#include "update/UpdateIndicator.h"
#include "update/UpdateTexts.h"
#include "widgets/ScreenFit.h"

#include <QAction>
#include <QGridLayout>
#include <QIcon>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

namespace {

constexpr int ClientWidth = 1000;
constexpr int ClientHeight = 700;
// Both timers are single shot: each start fires its handler once, 2000 ms or 10 ms later.
constexpr int SplashIntervalMs = 2000;
constexpr int Timer1IntervalMs = 10;

} // namespace

TForm1::TForm1(ISecretStore *secrets, QWidget *parent)
    : QMainWindow(parent), secrets_(secrets), AutoUpgraderPro1(new TUpdateComponent(this)),
      indicator_(new TUpdateIndicator(*AutoUpgraderPro1, this)),
      credentialPrompt_(std::make_unique<TCredentialDialog>(this))
{
    setObjectName(QStringLiteral("Form1"));
    // The order matters: BuildToolBar looks up by name the actions that BuildMenus creates.
    BuildMenus();
    BuildToolBar();
    BuildStatusBar();
    BuildClientArea();
    helpWindow_ = new THelpWindow(this);

    SplashTimer_.setObjectName(QStringLiteral("SplashTimer"));
    SplashTimer_.setInterval(SplashIntervalMs);
    SplashTimer_.setSingleShot(true);
    connect(&SplashTimer_, &QTimer::timeout, this, &TForm1::SplashTimerTimer);
    Timer1_.setObjectName(QStringLiteral("Timer1"));
    Timer1_.setInterval(Timer1IntervalMs);
    Timer1_.setSingleShot(true);
    connect(&Timer1_, &QTimer::timeout, this, &TForm1::Timer1Timer);
    // Each Changed signal from the update indicator drives ShowUpdateIndicator.
    connect(indicator_, &TUpdateIndicator::Changed, this, &TForm1::ShowUpdateIndicator);

    // FormCreate runs after the widgets exist, since it hands this window to the update component
    // as its parent.
    FormCreate();

    setWindowTitle(ShellText::MainCaption);
    // The client size takes in the menu, tool and status bars; a smaller screen (or a
    // larger scale) shrinks it when it is shown.
    resize(ClientWidth, ClientHeight);
    FitToScreenOnShow(*this, TCentreOn::Screen);
}

TForm1::~TForm1() = default;

void TForm1::SetWindows(const TShellWindows &windows)
{
    windows_ = windows;
    // The whole set of windows is copied, and the loading window among them is also kept in
    // splash_.
    splash_ = windows.Loading;
}

void TForm1::SetCommandLineProject(const QString &project, bool exists)
{
    // The project and whether it exists are only stored here; nothing is opened.
    commandLineProject_ = project;
    commandLineProjectExists_ = exists;
}

void TForm1::FormCreate()
{
    TReg reg;
    // The update component reads its server settings through a TReg that lives only for this call,
    // with the secret store passed along.
    AutoUpgraderPro1->LoadServerSettings(reg, secrets_);
    AutoUpgraderPro1->SetCredentialPrompt(credentialPrompt_.get());
    AutoUpgraderPro1->SetParentWindow(this);
}

// Each action is parented to this window so it lives as long as the window. It is named so that
// findChild can find it, and its triggered signal is wired to a member handler. An empty
// QKeySequence leaves the action without a shortcut.
QAction *TForm1::NewAction(const QString &name, const QString &caption,
                           const QKeySequence &shortcut, void (TForm1::*handler)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TForm1::BuildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->setToolTipsVisible(true);
    QAction *newProject = NewAction(QStringLiteral("NewProject"), QStringLiteral("New Project"),
                                    QKeySequence(Qt::CTRL | Qt::Key_N), &TForm1::NewProjectClick);
    // The program's own pictures: looking icons up in the desktop's theme would hold up
    // the start, and they stay sharp at any scale.
    newProject->setIcon(QIcon(QStringLiteral(":/icons/new-project.svg")));
    file->addAction(newProject);
    QAction *active = NewAction(QStringLiteral("ActiveProject"), QStringLiteral("Active Project"),
                                QKeySequence(Qt::CTRL | Qt::Key_A), &TForm1::ActiveProjectClick);
    active->setIcon(QIcon(QStringLiteral(":/icons/active-project.svg")));
    file->addAction(active);
    file->addSeparator();
    QAction *open = NewAction(QStringLiteral("Openfilebutton"), QStringLiteral("&Open Project"),
                              QKeySequence(Qt::CTRL | Qt::Key_O), &TForm1::OpenfilebuttonClick);
    open->setIcon(QIcon(QStringLiteral(":/icons/open-project.svg")));
    file->addAction(open);
    file->addSeparator();
    file->addAction(NewAction(QStringLiteral("SaveAs"), QStringLiteral("Save Project As..."),
                              QKeySequence(Qt::Key_F3), &TForm1::SaveAsClick));
    QAction *save = NewAction(QStringLiteral("btnSave"), QStringLiteral("&Save Project"),
                              QKeySequence(Qt::Key_F2), &TForm1::btnSaveClick);
    save->setIcon(QIcon(QStringLiteral(":/icons/save-project.svg")));
    file->addAction(save);
    file->addSeparator();
    file->addAction(NewAction(QStringLiteral("CloseProject"), QStringLiteral("Close Project"),
                              QKeySequence(), &TForm1::CloseProjectClick));
    file->addSeparator();
    file->addAction(NewAction(QStringLiteral("ProgramSetup"), QStringLiteral("Program Setup"),
                              QKeySequence(Qt::Key_F5), &TForm1::ProgramSetupClick));
    file->addSeparator();
    // Creates TRecentProjects::Count hidden "Report n" entries named HIS1 to HISn. HIS_ holds them
    // by zero-based index, so HIS_[0] is HIS1. Each lambda captures its own one-based number and
    // passes it to HISClick.
    for (int number = 1; number <= TRecentProjects::Count; ++number) {
        auto *recent = new QAction(QStringLiteral("Report %1").arg(number), this);
        recent->setObjectName(QStringLiteral("HIS%1").arg(number));
        recent->setToolTip(ShellText::RecentHint);
        recent->setVisible(false);
        connect(recent, &QAction::triggered, this, [this, number] { HISClick(number); });
        file->addAction(recent);
        HIS_[static_cast<std::size_t>(number - 1)] = recent;
    }
    file->addSeparator();
    file->addAction(NewAction(QStringLiteral("Quit"), QStringLiteral("Exit Program"),
                              QKeySequence(Qt::ALT | Qt::Key_X), &TForm1::QuitClick));

    QMenu *tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    tools->addAction(NewAction(QStringLiteral("BtnCalc"), QStringLiteral("Calculator"),
                               QKeySequence(), &TForm1::BtnCalcClick));
    tools->addAction(NewAction(QStringLiteral("Formular2"),
                               QStringLiteral("Formulas (English Units)"), QKeySequence(),
                               &TForm1::Formular2Click));
    tools->addAction(NewAction(QStringLiteral("dxBarButton16"),
                               QStringLiteral("Formulas (Metric Units)"), QKeySequence(),
                               &TForm1::dxBarButton16Click));

    QMenu *literature = menuBar()->addMenu(QStringLiteral("Literature"));
    literature->setObjectName(QStringLiteral("LiteratureMenu"));
    BuildLiteratureMenu(literature);

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    QAction *contents = NewAction(QStringLiteral("Contents1"), QStringLiteral("Contents and Index"),
                                  QKeySequence(Qt::Key_F1), &TForm1::Contents1Click);
    help->addAction(contents);
    help->addSeparator();
    help->addAction(NewAction(QStringLiteral("btnHomePage"), QStringLiteral("Visit us on the Web"),
                              QKeySequence(), &TForm1::btnHomePageClick));
    // "Check for Update" shares its handler with a click on the fourth status panel.
    help->addAction(NewAction(QStringLiteral("CheckForUpdate"), QStringLiteral("Check for Update"),
                              QKeySequence(), &TForm1::STATUSPANEL4Click));
    help->addSeparator();
    help->addAction(NewAction(QStringLiteral("About1"), QStringLiteral("About"), QKeySequence(),
                              &TForm1::About1Click));

    // The popup gets its own Contents entry and a second set of literature entries. It must be
    // assigned before BuildLiteratureMenu is called with it, because that function compares the
    // menu with DocumentPopupMenu to choose the entry names.
    DocumentPopupMenu = new QMenu(this);
    DocumentPopupMenu->setObjectName(QStringLiteral("DocumentPopupMenu"));
    auto *popupContents = new QAction(QStringLiteral("Contents and Index"), DocumentPopupMenu);
    popupContents->setObjectName(QStringLiteral("PopupContents"));
    connect(popupContents, &QAction::triggered, this, &TForm1::Contents1Click);
    DocumentPopupMenu->addAction(popupContents);
    DocumentPopupMenu->addSeparator();
    BuildLiteratureMenu(DocumentPopupMenu);
}

QMenu *TForm1::BuildLiteratureMenu(QMenu *menu)
{
    // The two sets of entries get different names: index 0 becomes Literature1 in the menu and
    // PopupLiterature1 in the popup. The names are one-based, while LiteratureClick receives the
    // zero-based index.
    const bool popup = menu == DocumentPopupMenu;
    for (int index = 0; index < LiteratureCount; ++index) {
        const TLiteratureDocument &document =
            LiteratureDocuments()[static_cast<std::size_t>(index)];
        auto *entry = new QAction(document.Caption, menu);
        entry->setObjectName(
            (popup ? QStringLiteral("PopupLiterature%1") : QStringLiteral("Literature%1"))
                .arg(index + 1));
        connect(entry, &QAction::triggered, this, [this, index] { LiteratureClick(index); });
        menu->addAction(entry);
    }
    return menu;
}

void TForm1::BuildToolBar()
{
    QToolBar *bar = addToolBar(QStringLiteral("Projects"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // The bar cannot be moved, floated or hidden. Its toggle action is disabled, and the window's
    // context menu, which would list the bar, is switched off.
    bar->toggleViewAction()->setEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The icon size comes from the style's large-icon metric, so it follows the platform and the
    // display scale.
    const int icon = style()->pixelMetric(QStyle::PM_LargeIconSize);
    bar->setIconSize(QSize(icon, icon));
    // These lookups return nullptr if BuildMenus has not created the actions yet.
    bar->addAction(findChild<QAction *>(QStringLiteral("NewProject")));
    bar->addAction(findChild<QAction *>(QStringLiteral("Openfilebutton")));
    bar->addAction(findChild<QAction *>(QStringLiteral("ActiveProject")));
}

void TForm1::BuildStatusBar()
{
    QStatusBar *bar = statusBar();
    bar->setSizeGripEnabled(true);
    StatusPanel1 = new TStatusPanel(QStringLiteral("StatusPanel1"), bar);
    StatusPanel2 = new TStatusPanel(QStringLiteral("StatusPanel2"), bar);
    StatusPanel3 = new TStatusPanel(QStringLiteral("StatusPanel3"), bar);
    STATUSPANEL4 = new TStatusPanel(QStringLiteral("STATUSPANEL4"), bar);
    // Wide enough for the longest texts, so that the panels do not jump as texts change.
    const QFontMetrics metrics = StatusPanel1->fontMetrics();
    const int padding = metrics.averageCharWidth() * 3;
    // The minimum width of panel 1 is the width of its label, plus ProjectNameWidth average
    // characters for the name, plus three characters of padding.
    StatusPanel1->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("Project Name: ...")) +
                                  metrics.averageCharWidth() * StatusText::ProjectNameWidth +
                                  padding);
    StatusPanel2->setMinimumWidth(
        metrics.horizontalAdvance(QStringLiteral("Project Type: Single System Project")) + padding);
    StatusPanel3->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("Not Active")) +
                                  padding);
    StatusPanel3->setAlignment(Qt::AlignCenter);
    StatusPanel3->setCursor(Qt::PointingHandCursor);
    // The minimum width of the update panel is the width of UpdateText::Checking plus padding. The
    // panel starts hidden.
    STATUSPANEL4->setMinimumWidth(metrics.horizontalAdvance(UpdateText::Checking) + padding);
    STATUSPANEL4->setAlignment(Qt::AlignCenter);
    STATUSPANEL4->setToolTip(UpdateText::CheckHint);
    STATUSPANEL4->setCursor(Qt::PointingHandCursor);
    STATUSPANEL4->setVisible(false);
    // The stretch factors 3:2:1 share the spare width among the first three panels. The update
    // panel is permanent, which keeps it at the right end where temporary status messages do not
    // cover it.
    bar->addWidget(StatusPanel1, 3);
    bar->addWidget(StatusPanel2, 2);
    bar->addWidget(StatusPanel3, 1);
    bar->addPermanentWidget(STATUSPANEL4);
    // A click on panel 3 acts as the Active Project command, and a click on panel 4 acts as Check
    // for Update.
    connect(StatusPanel3, &TStatusPanel::Clicked, this, &TForm1::ActiveProjectClick);
    connect(STATUSPANEL4, &TStatusPanel::Clicked, this, &TForm1::STATUSPANEL4Click);
}

void TForm1::BuildClientArea()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setAutoFillBackground(true);
    QPalette white = client->palette();
    white.setColor(QPalette::Window, Qt::white);
    client->setPalette(white);

    auto *picture = new TSvgPicture(QStringLiteral(":/images/background.svg"),
                                    TSvgPicture::TPlacement::Centre, client);
    picture->setObjectName(QStringLiteral("Image2"));

    Link1 = new TLink(ShellText::ProductLiterature, client);
    Link1->setObjectName(QStringLiteral("Link1"));
    connect(Link1, &TLink::Clicked, this, &TForm1::DocumentationClick);

    // Links clicked by commands; never shown.
    URL = new TLink(client);
    URL->setObjectName(QStringLiteral("URL"));
    URL->setVisible(false);
    Calculator = new TLink(client);
    Calculator->setObjectName(QStringLiteral("Calculator"));
    Calculator->setVisible(false);
    // The lambda captures nothing. When no calculator starts, it reports this through the shared
    // message service.
    connect(Calculator, &TLink::Clicked, this, [] {
        if (!StartCalculator())
            UserMessages().Show(TMessageKind::Information, ShellText::NoCalculator);
    });
    DocumentLink = new TLink(client);
    DocumentLink->setObjectName(QStringLiteral("DocumentLink"));
    DocumentLink->setVisible(false);

    auto *layout = new QGridLayout(client);
    // The picture and Link1 share cell 0,0: the picture fills the cell and the link sits over its
    // bottom-left corner.
    layout->addWidget(picture, 0, 0);
    layout->addWidget(Link1, 0, 0, Qt::AlignLeft | Qt::AlignBottom);
    setCentralWidget(client);
}
