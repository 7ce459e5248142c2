// Insert, walk by key and update N rows (1,000,000 unless given) through the data layer, and the
// same work through SQLite's own API in the same run, binding and reading the same values into a
// plain struct with prepared statements in one transaction. Prints each time and the ratio
// layer / raw of the three.
//
//   bench_datalayer [rows]

#include "bench/common/DataLayerBench.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const corlane::data::bench::DataLayerTimes t = corlane::data::bench::measureDataLayer(rows);
    std::printf("%d rows         raw s    layer s   layer/raw\n", rows);
    std::printf("insert       %8.3f  %8.3f  %8.2f\n", t.rawInsert, t.layerInsert, t.layerInsert / t.rawInsert);
    std::printf("walk by key  %8.3f  %8.3f  %8.2f\n", t.rawWalk, t.layerWalk, t.layerWalk / t.rawWalk);
    std::printf("update       %8.3f  %8.3f  %8.2f\n", t.rawUpdate, t.layerUpdate, t.layerUpdate / t.rawUpdate);
    return 0;
}
