#pragma once

#include "workspace/customer/CustomerInfoFields.h"

#include <QWidget>
#include <array>
#include <map>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TCustomerInfoStep;

// Step 1, customer and project information: the edits of the step's model, each with its
// caption, maximum length and key filter, laid out as the model describes for the run's
// switch set. What the user types goes into the project at once through the model; what
// the model shows (an opened project, "Clear", a cut text) comes back into the edits.
class TCustomerStepPanel final : public QWidget
{
    Q_OBJECT

public:
    explicit TCustomerStepPanel(TCustomerInfoStep &step, QWidget *parent = nullptr);

    QLineEdit *Edit(TCustomerField field) const;

signals:
    // BitBtn10 "Edit contact information": the program setup on its "Report Layout" page.
    void EditContactInformationRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *BuildFields();
    QWidget *BuildSide();
    void Connect();
    void ShowAddressBlock(const QStringList &lines);

    TCustomerInfoStep &step_;
    std::array<QLineEdit *, CustomerFieldCount> edits_{};
    // The caption at the start of each row, by the name of the row's first edit.
    std::map<QString, QLabel *> rowCaptions_;
    QLabel *heading_ = nullptr;
    QPushButton *editContact_ = nullptr;
    QPushButton *clear_ = nullptr;
    QPlainTextEdit *addressBlock_ = nullptr;
};
