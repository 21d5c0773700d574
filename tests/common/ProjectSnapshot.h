#pragma once

#include <string>
#include <utility>
#include <vector>

class TProgramSetup;
struct TLoadedProjectInfo;

// What an open project holds, each value named and written out exactly: its inputs (the
// systems, the customer, utility and rebate values, the project's settings and the program
// setup's tables) and the results that step 4 and the report show. Opening a file, saving
// it and opening what was saved must give equal snapshots.
class TProjectSnapshot
{
public:
    // The project of `setup` as opened; `loaded` is what the opening took from the reader
    // (the system editor's rebate choices have no other home).
    static TProjectSnapshot Of(const TProgramSetup &setup, const TLoadedProjectInfo &loaded);

    // "name: this value | other value" for the first value that differs; empty when none
    // does.
    std::string FirstDifference(const TProjectSnapshot &other) const;

private:
    void Add(std::string name, std::string value);
    void AddInputs(const TProgramSetup &setup, const TLoadedProjectInfo &loaded);
    void AddSystems(const TProgramSetup &setup);
    void AddResults(const TProgramSetup &setup);

    std::vector<std::pair<std::string, std::string>> values_;
};
