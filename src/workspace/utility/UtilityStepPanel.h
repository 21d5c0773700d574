#pragma once

#include "engine/FeatureSwitches.h"

#include <QWidget>
#include <map>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TParameterTable;
class TProject;
class TUtilityInfoStep;

// Step 2, utility information: a row per value as the step's model describes it, each a
// panel with its caption, input and description. Rows that the switches take away are
// built and hidden, and take no room. The number edits are named "A1xx" so that the
// parameter table, built over the window that holds this panel, finds them; leaving one
// runs its range check.
class TUtilityStepPanel final : public QWidget
{
    Q_OBJECT

public:
    // `project` gives the currency symbol; `parameters` may be built after the panel,
    // over the window that holds it.
    TUtilityStepPanel(TUtilityInfoStep &step, TParameterTable &parameters, const TProject &project,
                      const TFeatureSwitches &switches, QWidget *parent = nullptr);

    // The currency labels show the project's currency symbol (after the program setup
    // put its captions into the workspace).
    void RefreshCurrency();
    // The rows, the rebate's choices and its description as `switches` have them; the
    // columns line up again over the rows shown.
    void ApplySwitches(const TFeatureSwitches &switches);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Build();
    void AlignColumns();
    void Connect();
    void ShowDemandChargeUnit(int unit);
    void ShowIncentiveOneTime(bool oneTime);

    TUtilityInfoStep &step_;
    TParameterTable &parameters_;
    const TProject &project_;
    TFeatureSwitches switches_;

    std::vector<QLabel *> currencyLabels_;
    // The row panels in the order of UtilityRowLayouts, and the columns they line up.
    std::vector<QWidget *> rows_;
    std::vector<QWidget *> inputs_;
    std::vector<QLabel *> captions_;
    QLabel *rebateDescription_ = nullptr;
    QWidget *rebateChoices_ = nullptr;
    // Stands where the currency label stands in the rows above the rebate's choices.
    QWidget *rebateIndent_ = nullptr;
    // Number edits with their parameter ids.
    std::map<const QObject *, int> numberFields_;
    QLineEdit *utilityName_ = nullptr;
    QComboBox *demandChargeUnit_ = nullptr;
    QRadioButton *oneTime_ = nullptr;
    QRadioButton *yearly_ = nullptr;
    QPushButton *restore_ = nullptr;
};
