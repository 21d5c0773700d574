#pragma once

#include "tools/FormulaBook.h"

#include <QDialog>
#include <array>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QGroupBox;
struct TFormulaGroup;

// A book of five pages of formulas: "Useful Formulas (English Units)" (design name "Fm")
// or "(Metric Units)" ("Fm2"), after the units of the book it shows. Controls carry
// their design names as object names; the calculations live in the TFormulaBook the
// window is given, which outlives it.
class TFormulasWindow : public QDialog
{
    Q_OBJECT

public:
    TFormulasWindow(TFormulaBook &book, QWidget *parent);

    // Selects the first page and shows the window modally.
    int ExecOnFirstPage();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildPages();
    QGroupBox *BuildGroup(const TFormulaGroup &group);
    QComboBox *BuildPressureBox(TPressureBox box);
    static void AlignCaptions(QWidget *sheet);
    QHBoxLayout *BuildPageButtons();

    void FormShow();
    void FieldLeft(TFormulaField field);
    void CalculateClicked(TFormula formula);
    void PressureChanged(TPressureBox box, int index);
    void AcChoiceChanged(int index);
    // Writes every stored value, result and enabled state into the controls.
    void UpdateFields();
    TFormulaBook::TFieldTexts FieldTexts() const;

    TFormulaBook &book_;
    QTabWidget *pages_ = nullptr;
    std::array<QLineEdit *, FormulaFieldCount> fields_{};
    std::array<QLabel *, FormulaCount> results_{};
    QComboBox *pressure1_ = nullptr;
    QComboBox *pressure2_ = nullptr;
    QComboBox *acChoice_ = nullptr;
};
