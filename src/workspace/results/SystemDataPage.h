#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class TFeatureSwitches;
class TNrxEnergySystem;

// One row of the read-only step-3 "Main System Data: " page: a caption label and the
// result labels (TResultTexts) beside it.
struct TSystemDataRow
{
    QString captionName;
    QString caption;
    QStringList valueNames;
    bool visible = true;

    bool operator==(const TSystemDataRow &) const = default;
};

struct TSystemDataColumn
{
    QString caption;
    bool visible = true;

    bool operator==(const TSystemDataColumn &) const = default;
};

// A group of rows; the duty-cycle group also has columns, one per value of its rows.
// Hidden rows and groups leave no gap: the window stacks the visible ones.
struct TSystemDataGroup
{
    QString name;
    QString caption;
    std::vector<TSystemDataRow> rows;
    std::vector<TSystemDataColumn> columns;
    bool visible = true;

    bool operator==(const TSystemDataGroup &) const = default;
};

struct TSystemDataPage
{
    QString caption = QStringLiteral("Main System Data: ");
    std::vector<TSystemDataGroup> groups;

    const TSystemDataGroup *Group(const QString &name) const;
    // The row of that caption label, or nullptr.
    const TSystemDataRow *Row(const QString &captionName) const;

    bool operator==(const TSystemDataPage &) const = default;
};

// The page with the rows that the feature switches leave, and, for a system, the rows of
// its application and hours entry: the minimum head only for a pump (while that row is
// offered), no flow control for a cooling tower, days and weeks only for hours per day.
TSystemDataPage BuildSystemDataPage(const TNrxEnergySystem *system,
                                    const TFeatureSwitches &switches);
