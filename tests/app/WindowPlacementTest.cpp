// Every window of the program lies wholly on the screen when it is shown, whatever size
// and place it had before: a smaller screen or a larger scale shrinks it.
#include "Form1TestSupport.h"
#include "app/AboutBox.h"
#include "app/ApplicationShell.h"
#include "app/HelpWindow.h"
#include "common/TestEnvironment.h"
#include "tools/FormulasWindow.h"
#include "update/ProxyForm.h"
#include "update/UpdateComponent.h"
#include "workspace/window/AppSel2.h"

#include <QScreen>
#include <functional>
#include <memory>

namespace {

using WindowPlacement = Form1Fixture;

QRect Available(const QWidget &window)
{
    return window.screen()->availableGeometry();
}

// Makes `window` far too large and puts it off the top-left corner, then shows it.
void ShowOversized(QWidget &window)
{
    const QRect available = Available(window);
    window.resize(available.size() * 2);
    window.move(available.topLeft() - QPoint(available.width() / 2, available.height() / 3));
    window.show();
}

TEST_F(WindowPlacement, EveryWindowFitsTheScreen)
{
    InitShellResources();
    ShowOversized(*form);
    EXPECT_TRUE(Available(*form).contains(form->frameGeometry()));

    TUpdateComponent component;
    const struct
    {
        const char *name;
        std::function<std::unique_ptr<QWidget>(QWidget *)> create;
    } windows[] = {
        {"about box", [](QWidget *parent) { return std::make_unique<TAboutBox>(parent); }},
        {"help", [](QWidget *parent) { return std::make_unique<THelpWindow>(parent); }},
        {"application selection",
         [](QWidget *parent) { return std::make_unique<TAppSel2>(parent); }},
        {"formulas, English units",
         [](QWidget *parent) {
             return std::make_unique<TFormulasWindow>(EnglishFormulaBook(), parent);
         }},
        {"formulas, metric units",
         [](QWidget *parent) {
             return std::make_unique<TFormulasWindow>(MetricFormulaBook(), parent);
         }},
        {"proxy",
         [&component](QWidget *parent) {
             return std::make_unique<TProxyForm>(component, nullptr, parent);
         }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.name);
        const std::unique_ptr<QWidget> window = w.create(form.get());
        ShowOversized(*window);
        EXPECT_TRUE(Available(*window).contains(window->frameGeometry()));
        window->hide();
    }
    form->hide();
}

TEST_F(WindowPlacement, HelpOpensCentredOnTheMainWindow)
{
    InitShellResources();
    const QRect available = Available(*form);
    // Off the screen's centre, and large enough for the help to fit around its centre.
    form->setGeometry(available.left() + 30, available.top() + 40, available.width() * 9 / 10,
                      available.height() * 8 / 10);
    form->show();
    form->GetHelp(QStringLiteral("HLP_CONTENTS"));
    THelpWindow &help = *form->HelpWindow();
    EXPECT_TRUE(available.contains(help.frameGeometry()));
    EXPECT_LE((help.frameGeometry().center() - form->frameGeometry().center()).manhattanLength(),
              2);
    help.close();
    form->hide();
}

} // namespace
