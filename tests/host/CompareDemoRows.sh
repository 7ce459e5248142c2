#!/bin/sh
# Compares the rows a table holds after `corlane --demo` (written by corlane_rows into OUT) with
# the rows of its demonstration files: TABLE.rows and any TABLE.<part>.rows that loads after it,
# adding rows or changing columns of rows already there. Comment lines aside, every row of every
# file comes back in the columns its file names, and the table holds no row that no file names
# (by the first column of its first file, wherever that column stands among all of them; but for
# a table named TABLE+, to which the demonstration's builders add rows of their own: the journal
# lines of the payables written as rows).
# usage: CompareDemoRows.sh DEMO_FOLDER OUT_FOLDER TABLE[+]...
demo=$1
out=$2
shift 2
status=0
for table in "$@"; do
    strict=1
    case $table in *+) table=${table%+}; strict=0 ;; esac
    files="$demo/$table.rows"
    for file in "$demo/$table".*.rows; do
        [ -f "$file" ] && files="$files $file"
    done
    # shellcheck disable=SC2086
    if ! awk -F'|' -v table="$table" -v strict="$strict" '
        FNR == 1 { heading = 0 }
        /^#/ { next }
        heading == 0 {
            heading = 1
            columns = NF
            for (i = 1; i <= NF; i++) name[i] = $i
            if (FILENAME == ARGV[1])
                for (i = 1; i <= NF; i++) column[$i] = i
            else if (keyName == "")
                keyName = $1
            next
        }
        FILENAME == ARGV[1] { rows++; row[rows] = $0; next }
        {
            if (name[1] == keyName) named[$1] = 1
            wanted = ""
            got = ""
            for (i = 1; i <= columns; i++) {
                if (!(name[i] in column)) { print table ": no column " name[i]; failed = 1; next }
                wanted = wanted (i > 1 ? "|" : "") $i
            }
            found = 0
            for (r = 1; r <= rows; r++) {
                split(row[r], field, "|")
                got = ""
                for (i = 1; i <= columns; i++) got = got (i > 1 ? "|" : "") field[column[name[i]]]
                if (got == wanted) { found = 1; break }
            }
            if (!found) { print table ": missing " wanted " (" FILENAME ")"; failed = 1 }
        }
        END {
            for (r = 1; r <= rows; r++) {
                split(row[r], field, "|")
                if (strict && !(field[column[keyName]] in named)) { print table ": no file names the row " row[r]; failed = 1 }
            }
            exit failed
        }' "$out/$table.rows" $files; then
        status=1
    fi
done
exit $status
