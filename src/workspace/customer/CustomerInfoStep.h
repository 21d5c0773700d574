#pragma once

#include "engine/FeatureSwitches.h"
#include "workspace/customer/CustomerInfoFields.h"

#include <QObject>
#include <QString>
#include <QStringList>

class TProject;

// Step 1, customer and project information. The project's customer values are what the
// edits show: an edit's change goes into the project at once, so that the main window's
// status bar and a save made after the workspace closed see what was typed.
class TCustomerInfoStep final : public QObject
{
    Q_OBJECT

public:
    TCustomerInfoStep(TProject &project, const TFeatureSwitches &switches,
                      QObject *parent = nullptr);

    const TFeatureSwitches &Switches() const { return switches_; }

    // What the edit shows.
    QString Text(TCustomerField field) const;
    // The edit's change handler (ProjectNameChange ... EmailForChange): the project takes
    // the text, cut to the edit's maximum length, and is marked modified when it differs.
    void SetText(TCustomerField field, const QString &text);

    // The step-1 part of LoadCustomerInfo: every edit shows the project's value; the
    // project stays unmodified.
    void Load();
    // "Clear" (ClearInfoClick): every edit of the page, the project name included,
    // becomes empty through its change handler.
    void Clear();
    // ProjectNameExit: the project name edit was left.
    void ProjectNameExit();

    // The customer address block: one line per non-empty value of contact, title,
    // company, address and the city line.
    QStringList AddressBlock() const;
    // The block as the memo PrepForMemo holds it since the last rebuild; the report reads it.
    QStringList ShownAddressBlock() const { return shownBlock_; }
    // The first step of CommitStepData.
    void RebuildAddressBlock();

Q_SIGNALS:
    // The edit is to show `text` (after Load and Clear, and after a change cut the text).
    void TextChanged(TCustomerField field, const QString &text);
    // The project name changed: the main window refreshes its status panels.
    void ProjectNameChanged(const QString &name);
    // The project name edit was left: the systems tree refreshes its root text.
    void ProjectNameLeft(const QString &name);
    void AddressBlockChanged(const QStringList &lines);

private:
    QString CityLine() const;

    TProject &project_;
    TFeatureSwitches switches_;
    QStringList shownBlock_;
};
