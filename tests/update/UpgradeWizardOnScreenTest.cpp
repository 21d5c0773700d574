// The upgrade as the user sees it: real message boxes in a real event loop, answered
// by a watcher that looks at the screen the way a user would.
#include "common/TestEnvironment.h"
#include "update/UpdateCheckFixture.h"
#include "update/UpdateTexts.h"
#include "update/UpgradeWizard.h"
#include "widgets/MessageBoxUserMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <functional>

namespace {

const QByteArray Installer = QByteArray("MZ installer of version 2.12.00 ").repeated(4000);
const QString ProgressName = QStringLiteral("UpdateDownloadProgress");

QList<QWidget *> VisibleProgressWindows()
{
    QList<QWidget *> found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == ProgressName && widget->isVisible())
            found.append(widget);
    }
    return found;
}

QMessageBox *VisibleMessageBox()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *box = qobject_cast<QMessageBox *>(widget); box != nullptr && box->isVisible())
            return box;
    }
    return nullptr;
}

// Watches the screen every few milliseconds: follows the progress window and answers
// each message box after a pause, as a reading user would.
class TScreenWatcher
{
public:
    struct TQuestion
    {
        QString Text;
        bool ProgressVisible = false;   // when the box came up
        bool OnTop = false;             // the box is the modal window that takes input
        bool OverVisibleWindow = false; // its parent is a visible window
    };

    QList<QMessageBox::StandardButton> Answers;
    QList<TQuestion> Questions;
    QList<int> ProgressValues;
    // A progress window was visible while a question was open.
    bool ProgressDuringQuestion = false;
    // Called while a progress window is visible.
    std::function<void(QWidget &progress)> OnProgress;

    TScreenWatcher()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
        timer_.start();
    }

    // Runs the event loop for `ms` while watching.
    static void Wait(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

private:
    void Look()
    {
        const QList<QWidget *> progress = VisibleProgressWindows();
        QMessageBox *box = VisibleMessageBox();
        if (box != nullptr && !progress.isEmpty())
            ProgressDuringQuestion = true;
        if (box == nullptr && progress.size() == 1) {
            if (auto *bar = progress.front()->findChild<QProgressBar *>()) {
                if (ProgressValues.isEmpty() || ProgressValues.back() != bar->value())
                    ProgressValues.append(bar->value());
            }
            if (OnProgress)
                OnProgress(*progress.front());
        }
        if (box == nullptr || box == answering_)
            return;
        answering_ = box;
        QWidget *parent = box->parentWidget();
        Questions.append({box->text(), !progress.isEmpty(),
                          QApplication::activeModalWidget() == box,
                          parent != nullptr && parent->isVisible()});
        const QMessageBox::StandardButton answer =
            Answers.isEmpty() ? QMessageBox::No : Answers.takeFirst();
        // Long enough for anything that would pop up over the box to do so.
        QTimer::singleShot(150, box, [box, answer] {
            if (QAbstractButton *button = box->button(answer))
                button->click();
        });
    }

    QTimer timer_;
    QPointer<QMessageBox> answering_;
};

class UpgradeWizardOnScreen : public UpdateCheckFixture
{
protected:
    UpgradeWizardOnScreen()
    {
        mainWindow.setObjectName(QStringLiteral("Form1"));
        mainWindow.resize(600, 400);
        mainWindow.show();
        component.SetParentWindow(&mainWindow);
    }

    // Offers version 2.12.00 and delivers `installer` in `chunkBytes` pieces (0: at once).
    void Offer(int chunkBytes, const QByteArray &installer = Installer)
    {
        const QByteArray description =
            Description(QStringLiteral("2.12.00"),
                        QStringLiteral("files/wattmere-2.12.00-setup.exe"), installer);
        server.SetHandler([description, installer, chunkBytes](const TReceivedRequest &request) {
            if (request.Target == "/wattmere/update.json")
                return TTestResponse{200, "OK", {}, description};
            if (request.Target == "/wattmere/files/wattmere-2.12.00-setup.exe")
                return TTestResponse{200, "OK", {}, installer, chunkBytes, 15};
            return TTestResponse{404, "Not Found", {}, {}};
        });
        UseServer(QStringLiteral("/wattmere/update.json"));
    }

    // Runs an interactive check to its end with real message boxes.
    bool RunCheck()
    {
        TMessageBoxUserMessages boxes;
        TUserMessagesScope scope(boxes);
        QSignalSpy finished(&component, &TUpdateComponent::CheckFinished);
        component.CheckForUpdate(false);
        const bool ended = !finished.isEmpty() || finished.wait(15000);
        // Whatever would come back on its own has time to do so.
        TScreenWatcher::Wait(300);
        return ended;
    }

    QString DownloadPath() const
    {
        return QDir(downloads.path()).filePath(QStringLiteral("wattmere-2.12.00-setup.exe"));
    }

    QMainWindow mainWindow;
    TScreenWatcher watcher;
};

TEST_F(UpgradeWizardOnScreen, ProgressIsGoneForGoodWhenTheInstallQuestionComes)
{
    const struct
    {
        const char *delivery;
        QByteArray installer;
        int chunkBytes;
    } cases[] = {
        {"at once", Installer, 0},
        {"slowly", Installer, 8192},
        // Less than the progress bar's first step: the bar never leaves 0.
        {"small, at once", Installer.left(600), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.delivery);
        Offer(c.chunkBytes, c.installer);
        watcher.Questions.clear();
        watcher.ProgressDuringQuestion = false;
        watcher.Answers = {QMessageBox::Yes, QMessageBox::Yes};
        opened.clear();
        ASSERT_TRUE(RunCheck());

        ASSERT_EQ(watcher.Questions.size(), 2);
        const auto &install = watcher.Questions.at(1);
        EXPECT_EQ(install.Text, UpdateText::InstallQuestion);
        EXPECT_FALSE(install.ProgressVisible);
        EXPECT_TRUE(install.OnTop);
        EXPECT_TRUE(install.OverVisibleWindow);
        EXPECT_FALSE(watcher.ProgressDuringQuestion);
        EXPECT_TRUE(VisibleProgressWindows().isEmpty());
        EXPECT_EQ(opened, QStringList{DownloadPath()});
    }
}

TEST_F(UpgradeWizardOnScreen, ProgressMovesWhileTheInstallerArrives)
{
    Offer(4096);
    watcher.Answers = {QMessageBox::Yes, QMessageBox::No};
    ASSERT_TRUE(RunCheck());

    ASSERT_GE(watcher.ProgressValues.size(), 3);
    EXPECT_TRUE(std::is_sorted(watcher.ProgressValues.begin(), watcher.ProgressValues.end()));
    EXPECT_GT(watcher.ProgressValues.back(), watcher.ProgressValues.front());
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpgradeWizardOnScreen, CancelOnTheProgressStartsNothing)
{
    Offer(1024);
    watcher.Answers = {QMessageBox::Yes, QMessageBox::Yes};
    bool cancelled = false;
    watcher.OnProgress = [&cancelled](QWidget &progress) {
        const auto *bar = progress.findChild<QProgressBar *>();
        if (cancelled || bar == nullptr || bar->value() <= 0)
            return;
        cancelled = true;
        progress.findChild<QPushButton *>()->click();
    };
    ASSERT_TRUE(RunCheck());

    EXPECT_TRUE(cancelled);
    ASSERT_EQ(watcher.Questions.size(), 1); // only whether to upgrade
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(QFile::exists(DownloadPath()));
    EXPECT_TRUE(VisibleProgressWindows().isEmpty());
}

} // namespace
