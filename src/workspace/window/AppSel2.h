#pragma once

#include <QDialog>
#include <QString>

class QComboBox;

// The application selection "Wattmere" that New Project shows: a single-system project
// for the chosen application, or a multi-system project. Starting one sets the project
// type and leaves the choice in NewProjectRequest().
class TAppSel2 final : public QDialog
{
    Q_OBJECT

public:
    explicit TAppSel2(QWidget *parent = nullptr);

    // A single-system project for the selected application; false when none is selected.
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
};
