#pragma once

class TNrxEnergySystem;
class TNrxEnergyProjectAnalysis;

// The application's single project analysis and its two scratch system records. They
// live until the program ends.

// Start-up, before the first window: creates the project analysis and the scratch
// records and gives the analysis its start values. False when construction failed
// (the objects then stay unusable and answer 0). Later calls only repeat the answer.
bool InitProjectAnalysis();

// The single project analysis; creates it first when start-up has not yet done so.
TNrxEnergyProjectAnalysis &ProjectAnalysis();
// The record the system editor gathers its inputs in.
TNrxEnergySystem &EditorScratchSystem();
// The record the project file reader gathers each system item in.
TNrxEnergySystem &ReaderScratchSystem();
