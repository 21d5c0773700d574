#pragma once

#include <string>
#include <utility>
#include <vector>

class TProgramSetup;

// What an open project holds, each value named and written out exactly: its inputs (the
// systems, the customer and utility values, the project's settings and the program setup's
// tables) and the results that step 4 and the report show. Opening a file, saving
// it and opening what was saved must give equal snapshots.
class TProjectSnapshot
{
public:
    // The project of `setup`. The staging record of the reader is left out: the systems
    // hold what it holds of them.
    static TProjectSnapshot Of(const TProgramSetup &setup);

    // "name: this value | other value" for the first value that differs; empty when none
    // does.
    std::string FirstDifference(const TProjectSnapshot &other) const;

private:
    void Add(std::string name, std::string value);
    void AddInputs(const TProgramSetup &setup);
    void AddSystems(const TProgramSetup &setup);
    void AddResults(const TProgramSetup &setup);

    std::vector<std::pair<std::string, std::string>> values_;
};
