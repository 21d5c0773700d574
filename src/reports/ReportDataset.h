#pragma once

#include <QString>

// The report's main dataset: the whole layout is prepared once per record. The run calls
// First() once, then for as long as Eof() is false prepares every visible page and calls
// Next(). Value() answers the variables of text objects ("[ArrayDS."Name"]" and any
// "[Name]" the engine does not know) for the current record; an unknown name should give
// an empty text. All calls come from the thread that runs the report.
class IReportDataset
{
public:
    virtual ~IReportDataset() = default;

    virtual void First() = 0;
    virtual bool Eof() = 0;
    virtual void Next() = 0;
    virtual QString Value(const QString &name) = 0;
};
