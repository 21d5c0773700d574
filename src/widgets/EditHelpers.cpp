/*
 * Switches line edits between a framed input and a flat display field and back. Both toggles test
 * isReadOnly first, so a repeated call returns false and changes nothing.
 */
#include "widgets/EditHelpers.h"

#include <QLineEdit>
#include <QPalette>
#include <QWidget>

bool MakeEditDisplayOnly(QLineEdit *edit)
{
    if (edit == nullptr || edit->isReadOnly())
        return false;
    edit->setFrame(false);
    edit->setCursor(Qt::ArrowCursor);
    const QWidget *parent = edit->parentWidget();
    if (parent != nullptr) {
        QPalette palette = edit->palette();
        // Base is the colour behind the edit's text; taking the parent's background colour makes
        // the field blend in, and without a parent the palette stays as it is.
        palette.setColor(QPalette::Base, parent->palette().color(parent->backgroundRole()));
        edit->setPalette(palette);
    }
    edit->setReadOnly(true);
    edit->setToolTip(QString());
    edit->setFocusPolicy(Qt::ClickFocus);
    return true;
}

bool MakeEditEditable(QLineEdit *edit, const QString &hint)
{
    if (edit == nullptr || !edit->isReadOnly())
        return false;
    edit->setFrame(true);
    edit->setCursor(Qt::IBeamCursor);
    // An empty palette resolves nothing: the edit takes its parent's again.
    edit->setPalette(QPalette());
    edit->setReadOnly(false);
    edit->setToolTip(hint);
    edit->setFocusPolicy(Qt::StrongFocus);
    return true;
}

void SetEditsText(QWidget *panel, const QString &text)
{
    if (panel == nullptr)
        return;
    for (QLineEdit *edit : panel->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
        edit->setText(text);
}
