#pragma once

class TNrxEnergyProjectAnalysis;

// The result tests' analysis: start values, then every present-control curve flat at 0.8
// of full power, the drive curve (method 1) at 100 and a CO2 factor of 2 for coal, so
// that the expected energies, costs and emissions are easy sums.
void UseFlatCurvesAndCo2FactorTwo(TNrxEnergyProjectAnalysis &analysis);
