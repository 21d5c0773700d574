#pragma once

#include "engine/NumberText.h"
#include "project/LocaleSeparators.h"

#include <QLocale>

// Puts the number separators back to English ones when a test has changed them.
class TSeparatorsGuard
{
public:
    TSeparatorsGuard() = default;
    ~TSeparatorsGuard() { InitLocaleSeparators(QLocale(QLocale::English, QLocale::UnitedStates)); }
    TSeparatorsGuard(const TSeparatorsGuard &) = delete;
    TSeparatorsGuard &operator=(const TSeparatorsGuard &) = delete;
};
