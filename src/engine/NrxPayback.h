#pragma once

// Years until the drive has paid for itself, for one system or for the whole project.
// `savings` is the yearly cost savings, `costs` the equipment and installation costs and
// `rebates` the rebates, both of year 1. One-time rebates lower the costs once; yearly
// rebates add to every year's savings. Demand savings stay out on purpose: only energy
// savings and rebates pay back the drive. Never paying back is positive infinity.
double PaybackYears(double savings, double costs, double rebates, bool oneTimeRebates);
