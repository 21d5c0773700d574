/*
 * The metric counterpart of TFm: the same window over the metric book, with object name Fm2.
 */
#include "tools/Fm2.h"

TFm2::TFm2(QWidget *parent) : TFm2(MetricFormulaBook(), parent) {}

TFm2::TFm2(TFormulaBook &book, QWidget *parent) : TFormulasWindow(book, parent)
{
    setObjectName(QStringLiteral("Fm2"));
}

void TFm2::ShowModalOnFirstPage(QWidget *parent)
{
    TFm2 window(parent);
    window.ExecOnFirstPage();
}
