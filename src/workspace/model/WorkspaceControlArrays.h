#pragma once

#include <QString>
#include <vector>

// The controls the workspace looks up by name when it is created: the ten "Alt." boxes,
// the six report chart boxes and the ten rows of each duty-cycle array. A window
// without one of them is inconsistent and the program does not start.
enum class TControlKind
{
    CheckBox,
    ComboBox,
    Label,
    Panel,
};

struct TControlArrayEntry
{
    QString name;
    TControlKind kind;
};

std::vector<TControlArrayEntry> WorkspaceControlArrays();

inline const QString ControlArraysFailed =
    QStringLiteral("FanForm.FormCreate(): InitializeControlArrays() Failed");
