/*
 * Merges both lists through one ordered map, so that records with equal keys meet in a single
 * entry whichever list brings them.
 */
#include "transfer/record_pairing.h"
#include <map>

namespace q40::transfer {

std::vector<RecordPair> PairByKey(const std::vector<KeyedRecord>& system, const std::vector<KeyedRecord>& file)
{
    std::map<QList<int>, RecordPair> byKey;
    for (const KeyedRecord& r : system) {
        RecordPair& p = byKey[r.key];
        p.key = r.key;
        // Tests the optional, not the list in it, so even a first record without values keeps its
        // place against a later duplicate.
        if (!p.system)
            p.system = r.values;
    }
    for (const KeyedRecord& r : file) {
        RecordPair& p = byKey[r.key];
        p.key = r.key;
        if (!p.file)
            p.file = r.values;
    }
    std::vector<RecordPair> out;
    out.reserve(byKey.size());
    for (auto& [key, pair] : byKey)
        out.push_back(std::move(pair));
    return out;
}

} // namespace q40::transfer
