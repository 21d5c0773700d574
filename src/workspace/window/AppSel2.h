#pragma once

#include "workspace/window/NewProjectChoice.h"

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;

// The application selection "Wattmere" that New Project shows: a single-system project
// for the chosen application, or a multi-system project. Starting one sets the project
// type; the choice is the window's answer to the caller.
class TAppSel2 final : public QDialog
{
    Q_OBJECT

public:
    explicit TAppSel2(QWidget *parent = nullptr);

    // Shows the window modally: the project the user started there, nothing when he left
    // without starting one.
    std::optional<TNewProjectChoice> Choose();
    // What the current or last showing, or the last set-up, started; every showing starts
    // without a choice.
    std::optional<TNewProjectChoice> Choice() const { return choice_; }

    // A single-system project for the selected application; false (and no choice) when
    // none is selected.
    bool SetUpSingleSystemProject();
    // A multi-system project; always succeeds.
    bool SetUpMultiSystemProject();

Q_SIGNALS:
    // "&Help": the main window shows the help at `topic` ("NEW_PROJECT").
    void HelpRequested(const QString &topic);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FillSystemSelect();
    void BitBtn1Click();
    void BitBtn2Click();

    QComboBox *SystemSelect = nullptr;
    std::optional<TNewProjectChoice> choice_;
};
