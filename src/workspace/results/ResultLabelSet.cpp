/*
 * Builds framed groups of caption and value label rows, and keeps the result labels among them up
 * to date. BuildResultGroup creates its labels through TResultLabelSet::Add. Add records only the
 * names TResultTexts treats as result labels. Refresh later looks up each recorded label's text
 * and colour by its object name, so that name is the label's key on every refresh.
 */
#include "workspace/results/ResultLabelSet.h"

#include "workspace/results/ResultViews.h"
#include "workspace/window/StepPanelParts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int RowGap = 4;
constexpr int ColumnGap = 12;

// WindowText falls through to an invalid QColor. Refresh never asks for it and restores the
// default palette instead.
QColor ColourOf(TResultColour colour)
{
    switch (colour) {
    case TResultColour::Red:
        return Qt::red;
    case TResultColour::Blue:
        return Qt::blue;
    case TResultColour::WindowText:
        break;
    }
    return {};
}

// The first matching pair wins. With no match the result is an empty QString, so the widget gets
// an empty object name.
QString NameFor(const std::vector<std::pair<QString, QString>> &names, const QString &key)
{
    for (const auto &[from, to] : names) {
        if (from == key)
            return to;
    }
    return QString();
}

QHBoxLayout *RowLayout(QWidget *row)
{
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ColumnGap);
    return layout;
}

} // namespace

QLabel *TResultLabelSet::Add(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(NotAvailableText, parent);
    label->setObjectName(name);
    // Labels that are not result labels are still created and returned, but Refresh never touches
    // them.
    if (TResultTexts::IsLabel(name))
        entries_.push_back({label, TResultColour::WindowText});
    return label;
}

void TResultLabelSet::Refresh(const TResultTexts &texts)
{
    for (TEntry &entry : entries_) {
        // The key is read from the label each time, so renaming a label after Add changes which
        // result it shows.
        const QString name = entry.label->objectName();
        entry.label->setText(texts.Text(name));
        const TResultColour colour = texts.Colour(name);
        // The stored colour makes Refresh touch the palette only on a change. Entries start at
        // WindowText, so a first refresh that also gives WindowText leaves the palette alone.
        if (colour == entry.colour)
            continue;
        entry.colour = colour;
        if (colour == TResultColour::WindowText) {
            // A palette without settings of its own follows the window's again.
            entry.label->setPalette(QPalette());
        } else {
            QPalette palette = entry.label->palette();
            palette.setColor(QPalette::WindowText, ColourOf(colour));
            entry.label->setPalette(palette);
        }
    }
}

QGroupBox *BuildResultGroup(const TResultGroup &group, const TResultGroupLook &look,
                            TResultLabelSet &labels, QWidget *parent,
                            std::vector<QWidget *> *rowPanels)
{
    // An untitled look gives the frame an empty title, for groups that show a heading row instead.
    auto *box = new QGroupBox(look.titled ? group.caption : QString(), parent);
    auto *layout = new QVBoxLayout(box);
    layout->setSpacing(RowGap);

    // Finds the widest caption among value rows (notes span the whole row and are skipped). For
    // example, captions 80 and 120 px wide give every caption a minimum of 120, so the values line
    // up.
    int captionWidth = 0;
    const QFontMetrics metrics = box->fontMetrics();
    for (const TResultRow &row : group.rows) {
        if (!row.valueName.isEmpty())
            captionWidth = std::max(captionWidth, metrics.horizontalAdvance(row.caption));
    }
    // A heading row is added only when at least one heading text is set. Its caption heading is
    // measured in bold, and a wider heading widens every caption column.
    if (!look.captionHeading.isEmpty() || !look.valueHeading.isEmpty()) {
        QFont bold = box->font();
        bold.setBold(true);
        captionWidth =
            std::max(captionWidth, QFontMetrics(bold).horizontalAdvance(look.captionHeading));
        auto *heading = new QWidget(box);
        QHBoxLayout *row = RowLayout(heading);
        QLabel *left = Heading(look.captionHeading, heading);
        left->setMinimumWidth(captionWidth);
        row->addWidget(left);
        row->addWidget(Heading(look.valueHeading, heading), 1);
        layout->addWidget(heading);
    }

    for (const TResultRow &row : group.rows) {
        auto *panel = new QWidget(box);
        panel->setObjectName(NameFor(look.rowPanelNames, row.valueName));
        QHBoxLayout *rowLayout = RowLayout(panel);
        // A name given on the row itself wins. Otherwise the name is looked up by the value
        // label's name, or by the caption text for a note.
        QString captionName = row.captionName;
        if (captionName.isEmpty())
            captionName =
                NameFor(look.captionNames, row.valueName.isEmpty() ? row.caption : row.valueName);
        if (row.valueName.isEmpty()) {
            // A note: the caption alone, over the whole row.
            auto *note = new QLabel(row.caption, panel);
            note->setObjectName(captionName);
            note->setWordWrap(true);
            rowLayout->addWidget(note, 1);
        } else {
            // A row with an empty caption and no caption name gets no caption label, so its value
            // starts at the row's left edge.
            if (!row.caption.isEmpty() || !captionName.isEmpty()) {
                // A caption that is itself a result label joins the set. Refresh will then
                // overwrite the row's caption text set just below.
                QLabel *caption = TResultTexts::IsLabel(captionName)
                                      ? labels.Add(captionName, panel)
                                      : new QLabel(panel);
                caption->setObjectName(captionName);
                caption->setText(row.caption);
                caption->setMinimumWidth(captionWidth);
                rowLayout->addWidget(caption);
            }
            // Stretch 1 gives the value label the row's remaining width.
            rowLayout->addWidget(labels.Add(row.valueName, panel), 1);
        }
        // Hidden rows are still built and reported in rowPanels, but they take no room in the
        // layout until shown.
        panel->setVisible(row.visible);
        layout->addWidget(panel);
        // Every row is appended in the group's order, notes included, so indexes match group.rows.
        if (rowPanels != nullptr)
            rowPanels->push_back(panel);
    }
    return box;
}
