#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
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

// Runs `steps` inside the workspace's modal show that `start` opens, past the welcome;
// whatever happened, the workspace then closes so that the test goes on.
inline void WhileWorkspaceShown(const std::function<void()> &start,
                                const std::function<void(QWidget &)> &steps)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        QWidget *workspace = QApplication::activeModalWidget();
        ASSERT_NE(workspace, nullptr);
        ran = true;
        if (auto *begin = workspace->findChild<QAbstractButton *>(QStringLiteral("BitBtn22"));
            begin != nullptr && begin->isVisible())
            begin->click();
        steps(*workspace);
        if (workspace->isVisible())
            workspace->close();
    });
    start();
    EXPECT_TRUE(ran);
}

} // namespace WindowControls
