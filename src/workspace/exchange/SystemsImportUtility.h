#pragma once

#include "project/ProjectFileKeys.h"
#include "workspace/exchange/SystemsImport.h"

#include <QString>
#include <QStringList>
#include <vector>

class TNrxEnergyProjectAnalysis;
class TNrxEnergySystem;
struct TImportColumn;
struct TUtilityInfo;

// Gathers the project's utility values (CHU, ART, DCH, UNM, URT) from the rows of a
// systems table. A project has one utility, so the first row that gives a value decides
// it; every row that gives another value is named.
class TUtilityCollector
{
public:
    // Notes the value that `system` took from the column, when it is a utility column.
    void Take(const TNrxEnergySystem &system, const TImportColumn &mapped, int row);
    // One warning per value on which the rows disagree.
    QStringList Disagreements() const;
    TImportedUtility Values() const;

private:
    // The rows that give one of the other values.
    struct TOther
    {
        QString text;
        std::vector<int> rows;
    };
    struct TSeen
    {
        TItemKey key;
        QString header;
        int firstRow = 0;
        double firstNumber = 0;
        QString firstText;
        // In the order the rows give them.
        std::vector<TOther> others;
    };
    std::vector<TSeen> seen_;
};

// Takes the file's utility values into `utility`. With `announce` (a project that already
// had its own values) every value that the file changes is reported.
QStringList TakeImportedUtility(const TImportedUtility &imported, TUtilityInfo &utility,
                                bool announce);

// Every system of the analysis carries the project's utility values, as the project file
// gives them when it is opened again.
void ApplyUtility(const TUtilityInfo &utility, TNrxEnergyProjectAnalysis &analysis);
