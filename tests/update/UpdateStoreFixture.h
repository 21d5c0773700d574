#pragma once

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

// Tests that use the per-user settings store start with an empty one.
class UpdateStoreFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    // Writes a value straight into the store, as an older installation may have left it.
    static void Plant(const QString &section, const QString &name, const QString &text);
    // Every byte of every file in the settings folder.
    static QByteArray StoreFileBytes();
};
