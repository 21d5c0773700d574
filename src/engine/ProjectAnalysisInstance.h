#pragma once

class TNrxEnergySystem;
class TNrxEnergyProjectAnalysis;

// The application's single project analysis and the file reader's scratch system
// record. They live until the program ends.

// Start-up, before the first window: creates the project analysis and the scratch
// record and gives the analysis its start values. False when construction failed
// (the objects then stay unusable and answer 0). Later calls only repeat the answer.
bool InitProjectAnalysis();

// The single project analysis; creates it first when start-up has not yet done so.
TNrxEnergyProjectAnalysis &ProjectAnalysis();
// The record the project file reader gathers each system item in.
TNrxEnergySystem &ReaderScratchSystem();
