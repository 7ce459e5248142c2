#pragma once
// "Recreate Data Files": six payables tables made anew from their declarations. For each table in
// turn, in one transaction of its own: an earlier saved copy "<Table>_Saved" is dropped, the table
// becomes "<Table>_Saved", the table is created as it is declared now, and every row is copied
// back by column name, the first of rows whose keys collide kept; the rows not carried stay in
// the saved copy and are listed. A table is recreated wholly or not at all, also when the program
// is killed. It runs only while no other station has the company open.

#include "cordata/Dictionary.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

// APInvPmt, APVendor, APInv, APDetail, APDetPmt, APHist, in that order.
const std::vector<const data::TableDef*>& recreatedTables();

struct TableRecreation {
    const data::TableDef* table = nullptr;
    bool recreated = false;
    std::int64_t rows = 0;               // rows of the recreated table
    std::vector<std::string> notCarried; // "APInv row 7 (InvoiceID 12)": left in the saved copy
};

// Called before each table with "Recreating APInvPmt" and the percent done.
using RecreationProgress = std::function<void(const std::string& prompt, int percent)>;

// Every table in turn; a table whose transaction cannot be had or whose step fails is told and
// left as it was, and the next one follows. Ends with the rows not carried, if any, and "Process
// Complete". Empty when the company is open at another station (told).
std::vector<TableRecreation> recreateDataFiles(data::Session& session, const RecreationProgress& progress);

} // namespace corlane::cormisc
