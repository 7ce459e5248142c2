#pragma once
// The data layer's three operations against raw SQLite over the same rows.

namespace corlane::data::bench {

// Seconds of each operation on each side.
struct DataLayerTimes {
    double rawInsert = 0;
    double layerInsert = 0;
    double rawWalk = 0;
    double layerWalk = 0;
    double rawUpdate = 0;
    double layerUpdate = 0;
};

// Inserts, walks by key and updates `rows` rows through the data layer and through SQLite's own
// API, in a company made for the run in a temporary folder and removed after it.
DataLayerTimes measureDataLayer(int rows);

} // namespace corlane::data::bench
