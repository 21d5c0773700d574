#pragma once

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// What a user does with a window's controls, found by their object names; a control that
// is missing fails the test that asked for it.
namespace WindowControls {

template <typename T> T *Control(QWidget &window, const QString &name)
{
    auto *control = window.findChild<T *>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

// Replaces the edit's text by typing, as a user would.
inline void Type(QWidget &window, const QString &name, const QString &text)
{
    if (auto *edit = Control<QLineEdit>(window, name)) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
}

inline void Click(QWidget &window, const QString &name)
{
    if (auto *button = Control<QAbstractButton>(window, name))
        button->click();
}

} // namespace WindowControls
