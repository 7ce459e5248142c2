// The data layer on a PostgreSQL server against raw libpq statements in the same run: insert,
// walk by key and update, each beside its baseline and the ratio of the two.
//
//   bench_server --database CONNINFO [--lines N]   (N rows, 50,000 unless given)
//
// CONNINFO is a libpq connection string of a database the run may use: it makes the schemas
// "company", "journal" and "installation" there and drops them at the end. A throwaway cluster
// serves: tests/support/pg-cluster start DIR, then --database "$(cat DIR/connection)".

#include "bench/common/ServerDataLayerBench.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    int lines = 50000;
    std::string database;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--lines") == 0)
            lines = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--database") == 0)
            database = argv[i + 1];
        else
            lines = 0;
    }
    if (database.empty() || lines < 1 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: bench_server --database CONNINFO [--lines N]\n");
        return 2;
    }
    const corlane::data::bench::DataLayerTimes t = corlane::data::bench::measureServerDataLayer(lines, database);
    const struct {
        const char* measure;
        double raw;
        double layer;
    } rows[] = {
        {"data layer insert on the server", t.rawInsert, t.layerInsert},
        {"data layer walk by key on the server", t.rawWalk, t.layerWalk},
        {"data layer update on the server", t.rawUpdate, t.layerUpdate},
    };
    std::printf("%-44s %-16s %12s %14s %7s\n", ("server benchmarks, " + std::to_string(lines) + " rows").c_str(),
                "baseline", "", "measured", "ratio");
    for (const auto& row : rows)
        std::printf("%-44s %-16s %10.3f s %12.3f s %7.2f\n", row.measure, "raw libpq", row.raw, row.layer,
                    row.raw > 0 ? row.layer / row.raw : 0.0);
    return 0;
}
