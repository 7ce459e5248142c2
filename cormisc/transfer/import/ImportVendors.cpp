/*
 * Writes one vendor row of an import: it looks up the vendor the row names, copies the row's
 * filled fields over the record in the APVENDOR buffer, and updates or inserts it. A new vendor
 * also takes the company's defaults from the SYSTEMS buffer, which must hold the company by then.
 * The bank line in PRDDEP comes last because it needs the vendor's id. A failure before the vendor
 * is stored fails the row; one after it stops the run.
 */
#include "cormisc/transfer/import/ImportVendors.h"

#include "cordata/Session.h"
#include "cordata/tables/APVENDOR.h"
#include "cordata/tables/PRDDEP.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

namespace corlane::cormisc {

namespace {

using F = ImportField;

// Finds the vendor a row names: by its internal id, else its external id, else its name. The
// buffer holds the stored vendor when there is one.
bool fetchImportedVendor(data::Table<data::APVENDOR>& vendors, const ImportRow& row)
{
    vendors.clear();
    // The first identifier the row has decides alone. A row with internal id 57 that no vendor has
    // counts as new, even if its external id or name would match a stored vendor.
    if (row.whole(F::IQINTERNALID) != 0) {
        vendors.rec().VendorID = static_cast<std::int32_t>(row.whole(F::IQINTERNALID));
        return vendors.tryFetch(data::APVENDOR::KeyVendorID) == 0;
    }
    if (!row.isBlank(F::IQEXTERNALID)) {
        vendors.rec().ExternalID = row.text(F::IQEXTERNALID);
        return vendors.tryFetch(data::APVENDOR::KeyExternalID) == 0;
    }
    vendors.rec().VendorName = row.text(F::IQVENDOR);
    return vendors.tryFetch(data::APVENDOR::KeyVendorName) == 0;
}

// The row's fields that are not blank; a blank column never clears a stored value, and an
// Active of 0 is blank too.
void copyVendorFields(data::APVENDOR::Record& vendor, const ImportRow& row)
{
    // Fields without a length of their own go through here; the others are cut explicitly before
    // they are assigned.
    const auto text = [&row](F field, auto& target) {
        if (!row.isBlank(field))
            target = row.text(field);
    };
    text(F::IQEXTERNALID, vendor.ExternalID);
    text(F::IQVENDOR, vendor.VendorName);
    text(F::IQAD1, vendor.Address);
    text(F::IQAD2, vendor.Address2);
    if (!row.isBlank(F::IQCITY))
        vendor.City = left(row.text(F::IQCITY), 30);
    if (!row.isBlank(F::IQSTATE))
        vendor.State = left(row.text(F::IQSTATE), 2);
    if (!row.isBlank(F::IQZIP))
        vendor.Zip = left(row.text(F::IQZIP), 10);
    text(F::IQPHONE, vendor.Phone);
    text(F::IQFAX, vendor.Fax);
    text(F::IQEMAIL, vendor.Email);
    if (!row.isBlank(F::IQWEBADDRESS))
        vendor.Website = sub(row.text(F::IQWEBADDRESS), 1, 40);
    text(F::IQCONTACT, vendor.Contact);
    if (!row.isBlank(F::IQACTIVE))
        vendor.ACTIVE = static_cast<std::uint8_t>(row.whole(F::IQACTIVE));
    if (!row.isBlank(F::IQFEDERALID))
        vendor.FederalID = sub(row.text(F::IQFEDERALID), 1, 15);
    text(F::IQVENDORGL, vendor.DefaultAccount);
    text(F::IQUSERDEFINED1, vendor.UD1);
    text(F::IQUSERDEFINED2, vendor.UD2);
    text(F::IQUSERDEFINED3, vendor.UD3);
    text(F::IQUSERDEFINED4, vendor.UD4);
    text(F::IQUSERDEFINED5, vendor.UD5);
    text(F::IQUSERDEFINED6, vendor.UD6);
    text(F::IQUSERDEFINED7, vendor.UD7);
    text(F::IQUSERDEFINED8, vendor.UD8);
    text(F::IQUSERDEFINED9, vendor.UD9);
    text(F::IQUSERDEFINED10, vendor.UD10);
    // An expiry date also marks the vendor as having a compensation file, so a row without the
    // date leaves both fields alone.
    if (!row.isBlank(F::IQVENDORWCEXPIRE)) {
        vendor.WCompFile = 1;
        vendor.WCompExpire = static_cast<Date>(row.amount(F::IQVENDORWCEXPIRE).toInt());
    }
    // The box is set to 1 along with the flag, also on a merge, where it replaces the stored box.
    if (!row.isBlank(F::IQPRINT1099)) {
        vendor.Print1099 = static_cast<std::uint8_t>(row.whole(F::IQPRINT1099));
        vendor.Print1099Box = 1;
    }
}

// What a new vendor takes from the company.
void setNewVendorDefaults(data::APVENDOR::Record& vendor, const data::SYSTEMS::Record& company)
{
    // None of these fields is among those copyVendorFields sets, so running after it overwrites
    // nothing the row brought.
    vendor.Type = "V";
    vendor.DueTerms = sub(company.VendorDueTerms.str(), 1, 15);
    vendor.DueType = company.VendorDueType.str();
    vendor.DueDays = company.VendorDueDays;
    vendor.DiscountTerms = sub(company.VendorDiscountTerms.str(), 1, 15);
    vendor.DiscountType = company.VendorDiscountType.str();
    vendor.DiscountDays = company.VendorDiscountDays;
    vendor.DiscountRate = company.VendorDiscountRate;
    vendor.DefaultTax = company.VendorTaxRate;
    vendor.APAccount = company.AccountsPayable.str();
    vendor.SPAccount = company.SubcontractsPayable.str();
}

// Whether the vendor already has a line with the row's routing and account numbers. The bank name
// is not compared, so a row that differs in that alone adds no second line.
bool vendorHasEftAccount(data::Table<data::PRDDEP>& lines, std::int32_t vendorId, const ImportRow& row)
{
    lines.clear();
    lines.rec().VendorID = vendorId;
    if (lines.set(data::PRDDEP::KeyVendorID) != 0)
        return false;
    // The lines are read in vendor order from the first one of this vendor; the id test ends the
    // walk at the next vendor's lines.
    for (int read = lines.tryNext(); read == 0 && lines.rec().VendorID == vendorId; read = lines.tryNext())
        if (clip(lines.rec().RoutingNumber.str()) == row.text(F::IQDDROUTINGNUMBER) &&
            clip(lines.rec().AccountNumber.str()) == row.text(F::IQDDACCOUNTNUMBER))
            return true;
    return false;
}

} // namespace

RowOutcome ImportVendors::write(ImportRun& run, const ImportRow& row)
{
    data::Session& session = run.session();
    data::Table<data::APVENDOR>& vendors = session.access<data::APVENDOR>();
    const bool exists = fetchImportedVendor(vendors, row);
    // Without merging, an existing vendor is left before anything is copied, and its bank account
    // in the row is not looked at either.
    if (exists && !run.source().merge)
        return RowOutcome::Skipped;
    // The lookup put its search key in the buffer. Clearing it lets a new vendor start from an
    // empty record, while an existing one keeps its stored values under the copied ones.
    if (!exists)
        vendors.clear();
    data::APVENDOR::Record& vendor = vendors.rec();
    copyVendorFields(vendor, row);

    if (exists) {
        if (vendors.tryUpdate() != 0) {
            run.reportFailure(" Saving APVendor.");
            return RowOutcome::Failed;
        }
    } else {
        setNewVendorDefaults(vendor, session.rec<data::SYSTEMS>());
        // An internal id in the file becomes the new vendor's id; without one the table supplies
        // the next.
        const std::int64_t internalId = row.whole(F::IQINTERNALID);
        if (internalId != 0)
            vendor.VendorID = static_cast<std::int32_t>(internalId);
        else if (vendors.tryPrimeAutoInc() != 0) {
            run.reportFailure(" Adding APVendor");
            return RowOutcome::Failed;
        }
        // This waits until the id is settled, as the name is built from it: a nameless vendor with
        // id 57 becomes "Vendor 57".
        if (clip(vendor.VendorName.str()).empty())
            vendor.VendorName = "Vendor " + std::to_string(vendor.VendorID);
        // A vendor that was not added gets no EFT line and is not counted as imported.
        if (vendors.tryInsert() != 0) {
            run.reportFailure(" Adding APVendor");
            return RowOutcome::Failed;
        }
    }

    // One filled bank column is enough to ask for a line, for a merged vendor as well as a new
    // one.
    if (!row.isBlank(F::IQDDBANKNAME) || !row.isBlank(F::IQDDROUTINGNUMBER) || !row.isBlank(F::IQDDACCOUNTNUMBER)) {
        data::Table<data::PRDDEP>& lines = session.access<data::PRDDEP>();
        const std::int32_t vendorId = vendor.VendorID;
        if (!vendorHasEftAccount(lines, vendorId, row)) {
            lines.clear();
            lines.rec().BankName = row.text(F::IQDDBANKNAME);
            lines.rec().RoutingNumber = row.text(F::IQDDROUTINGNUMBER);
            lines.rec().AccountNumber = row.text(F::IQDDACCOUNTNUMBER);
            lines.rec().AccountType = "C";
            lines.rec().VendorID = vendorId;
            // The vendor is written already: a lost EFT line would leave half a row.
            if (lines.tryPrimeAutoInc() != 0 || lines.tryInsert() != 0) {
                run.reportFailure(" Adding PRDDep");
                // noteStop replaces the stop text reportFailure may have kept, so the end message
                // gives the session's error without the step.
                run.noteStop(session.errorText());
                return RowOutcome::Stop;
            }
        }
    }
    run.countRow();
    return RowOutcome::Written;
}

} // namespace corlane::cormisc
