#pragma once

#include "workspace/EstimationWorkspace.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// Stands in for the estimation workspace: holds the project name and shows what the
// project contains, so that projects can be created, opened, changed and saved.
class TWorkspacePlaceholder final : public QDialog, public IEstimationWorkspace
{
    Q_OBJECT

public:
    explicit TWorkspacePlaceholder(QWidget *parent = nullptr);

    IParameterFieldSource *FieldSource() override { return nullptr; }
    void ClearInfo() override;
    void LoadCustomerInfo() override;
    void SelectSystem(int) override {}
    void RefreshSystemCount() override;
    void ShowWorkspace(bool existingProject) override;
    QString ProjectName() const override;

private:
    void ProjectNameEdited(const QString &text);

    QLineEdit *ProjectNameEdit;
    QLabel *ProjectSummary;
};
