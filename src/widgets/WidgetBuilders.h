#pragma once

#include <QString>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;

// Builders of the plain controls the windows share; `name` becomes the object name.

// A push button that is never the default by focus alone and keeps room around its
// caption, however long, in every style.
QPushButton *NewButton(const QString &name, const QString &caption, QWidget *parent);
QCheckBox *NewCheck(const QString &name, const QString &caption, QWidget *parent);
QRadioButton *NewRadio(const QString &name, const QString &caption, QWidget *parent);
