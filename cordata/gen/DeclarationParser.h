#pragma once
// Reads one table declaration file (NAME.table) into a TableDecl.
//
//   # a comment
//   table GLTRANS prefix GLT store company file "GLTRANS.TPS" message "GLTrans" [size N] [clip off]
//   field Amount      decimal 15 2 [dim N] [@offset]
//   field Account     string 12
//   gap 10 [@offset]
//   key KeyJournalNo  [unique] [primary] [autoinc] [nocase] : JournalNo -RecordID
//   relation GLBAL parent KeyAccount child KeyAccountFP [delete RULE] [update RULE]
// or, for an alias, the one line
//   alias GLTRANSALIAS of GLTRANS [prefix GLT1] [message "GLTransAlias"]
//
// Types: byte short ushort long ulong real date time blob, decimal DIGITS PLACES, string WIDTH.
// Stores: company journal installation furniture text. Rules: none restrict cascade clear.

#include "cordata/gen/Diagnostics.h"
#include "cordata/gen/TableModel.h"

#include <optional>
#include <string>
#include <string_view>

namespace corlane::tablegen {

// Parses `text`, read from `file`; answers nullopt after reporting what is wrong.
std::optional<TableDecl> parseDeclaration(const std::string& file, std::string_view text,
                                          Diagnostics& diagnostics);

// Reads and parses the file at `path`.
std::optional<TableDecl> parseDeclarationFile(const std::string& path, Diagnostics& diagnostics);

} // namespace corlane::tablegen
