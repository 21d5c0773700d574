#pragma once

#include "tools/FormulasWindow.h"

// "Useful Formulas (English Units)".
class TFm final : public TFormulasWindow
{
    Q_OBJECT

public:
    // Uses the English book that lasts for the whole run.
    explicit TFm(QWidget *parent = nullptr);
    TFm(TFormulaBook &book, QWidget *parent);

    // Opens the window on its first page, modally, and returns when it is closed.
    static void ShowModalOnFirstPage(QWidget *parent);
};
