/*
 * A formulas window over the English book; the static helper builds one on the stack and runs it
 * modally.
 */
#include "tools/Fm.h"

TFm::TFm(QWidget *parent) : TFm(EnglishFormulaBook(), parent) {}

TFm::TFm(TFormulaBook &book, QWidget *parent) : TFormulasWindow(book, parent)
{
    setObjectName(QStringLiteral("Fm"));
}

void TFm::ShowModalOnFirstPage(QWidget *parent)
{
    TFm window(parent);
    window.ExecOnFirstPage();
}
