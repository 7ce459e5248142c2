#pragma once
// NUM2WORDSFRENCH: the amount in DECIMALVARIABLE written out in French words with the company's
// currency words (by SYS:Currency of the SYSTEMS row in the session's buffer), left in
// REPORTFILTER: "Mille deux cent trente quatre Dollars et cinquante six Cents". The wording is
// the suite's own: blanks inside compound numbers, "quatre-vingt" with its hyphen, no plural on
// "cent" or "vingt". An amount of 0 gives a blank text; a negative amount the words of its size
// after "moins". Amounts of currencies kept in whole units (GLO:CURRENCY 4 and 5) are rounded
// to whole units first.

namespace corlane::data {
class Session;
}

namespace corlane::cormisc {

void NUM2WORDSFRENCH(data::Session& session);

} // namespace corlane::cormisc
