#pragma once

#include <QString>

class TJsonWriter;
class TResults;

// The texts, the payback colours and the charts that TResults shows for one system, as
// the members of one JSON object: "Slot", "Labels", "Colors" and "Charts".
void WriteResultsJson(TJsonWriter &json, int slot, const TResults &results);
