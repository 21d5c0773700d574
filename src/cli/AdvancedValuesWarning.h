#pragma once

class QTextStream;
class TProjectDocument;

// Before a command writes the open project: one line on `err` naming the values the file
// will be without that --advanced keeps; nothing when there are none. The command goes
// on either way.
void WarnOfAdvancedValuesDropped(const TProjectDocument &document, QTextStream &err);
