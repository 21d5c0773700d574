#pragma once

#include "tools/FormulasWindow.h"

// "Useful Formulas (Metric Units)".
class TFm2 final : public TFormulasWindow
{
    Q_OBJECT

public:
    // Uses the metric book that lasts for the whole run.
    explicit TFm2(QWidget *parent = nullptr);
    TFm2(TFormulaBook &book, QWidget *parent);

    // Opens the window on its first page, modally, and returns when it is closed.
    static void ShowModalOnFirstPage(QWidget *parent);
};
