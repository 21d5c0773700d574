#pragma once

#include "engine/LifeCycleEconomics.h"

#include <QCommandLineParser>
#include <QString>

// --years N, --discount D and --escalation E: the life-cycle economics of one run. Without
// them a command uses the program's settings (the user's, or the built-in defaults with
// --defaults); they are never stored.
void AddEconomicsOptions(QCommandLineParser &parser);

// Why the options cannot be used (a value that is not a number or lies outside its
// range); empty when they can.
QString CheckEconomicsOptions(const QCommandLineParser &parser);

// `stored` with the options given taking the place of its values.
TEconomicsSettings ApplyEconomicsOptions(const QCommandLineParser &parser,
                                         const TEconomicsSettings &stored);

// The program setup's economics for this run: ApplyEconomicsOptions over what it holds.
// Called after each project is opened, as opening may load the settings again.
void UseEconomicsOptions(const QCommandLineParser &parser);

// How the life-cycle figures are defined, for a command's help.
QString EconomicsHelpNotes();
