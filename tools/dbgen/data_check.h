#pragma once
#include "dbgen/data_set.h"
#include "dbgen/problems.h"
#include <QString>
#include <functional>
#include <vector>

namespace q40::dbgen {

// One consistency check of the data: a name (shown when it finds something) and the
// function that adds its findings. New checks go into the list in data_check.cpp.
struct DataCheck {
    QString name;
    std::function<void(const DataSet&, Problems&)> run;
};

const std::vector<DataCheck>& dataChecks();

// Runs every check over data that has been loaded.
void runDataChecks(const DataSet& data, Problems& problems);

// Loads a data folder and runs every check: the problems of reading it come first, then the
// findings of the checks. An empty result means the data passes.
Problems checkDataFolder(const QString& folder);

} // namespace q40::dbgen
