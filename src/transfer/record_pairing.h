#pragma once
#include <QList>
#include <QVariantList>
#include <optional>
#include <vector>

// Pairs the records of two tables by their key, as the comparisons before an upload list them:
// every key of either side once, in key order, with the record of each side that holds it (the
// first one when a side holds a key twice).
namespace q40::transfer {

struct KeyedRecord {
    QList<int> key;
    QVariantList values;
};

struct RecordPair {
    QList<int> key;
    std::optional<QVariantList> system;  // the working copy's record
    std::optional<QVariantList> file;    // the configuration file's record
};

std::vector<RecordPair> PairByKey(const std::vector<KeyedRecord>& system, const std::vector<KeyedRecord>& file);

} // namespace q40::transfer
