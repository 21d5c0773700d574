#pragma once

#include "workspace/results/ResultTexts.h"

#include <QString>
#include <vector>

class QGroupBox;
class QLabel;
class QWidget;
struct TResultGroup;

// The result labels of one panel, each named after its result, refreshed together from
// the results' texts and colours.
class TResultLabelSet
{
public:
    // A label named `name` that shows "N/A" until the first refresh. Names that are not
    // result labels (ProjectNameLabel) are created but left alone by Refresh.
    QLabel *Add(const QString &name, QWidget *parent);
    void Refresh(const TResultTexts &texts);

private:
    struct TEntry
    {
        QLabel *label = nullptr;
        TResultColour colour = TResultColour::WindowText;
    };
    std::vector<TEntry> entries_;
};

// How a group of result rows is framed: its caption as the frame's title, or a heading
// row with a caption over each column instead.
struct TResultGroupLook
{
    bool titled = true;
    QString captionHeading;
    QString valueHeading;
    // Names of row panels by the result label the row shows; rows without a name here
    // get none.
    std::vector<std::pair<QString, QString>> rowPanelNames;
    // Names of caption labels by the result label of their row (a note's by its text),
    // where the row itself names none.
    std::vector<std::pair<QString, QString>> captionNames;
};

// A frame with one row per result row: the caption, then the value label from `labels`.
// A caption that is a result label itself (FlowControlLabel2) joins the set; rows that are
// not visible are built hidden and take no room. `rowPanels`, when given, receives the
// panel of each row in the group's order, for showing and hiding them later.
QGroupBox *BuildResultGroup(const TResultGroup &group, const TResultGroupLook &look,
                            TResultLabelSet &labels, QWidget *parent,
                            std::vector<QWidget *> *rowPanels = nullptr);
