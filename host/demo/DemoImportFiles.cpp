/*
 * Writes a fixed set of sample files into the company's "Import" folder, then sets up automatic
 * job numbers in the setup record. Names and contents stand together in one table, which the
 * function walks, writing each text unchanged and then setting the file's mode. A failure on the
 * folder or on a file ends the run before the setup record is touched.
 */
#include "host/demo/DemoImportFiles.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/SharedFileModes.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace corlane::host {

namespace {

namespace fs = std::filesystem;

// Each entry is a file name and its whole text, given as adjacent literals that join into one
// string, so a comma stands only after the last of them. The .csv texts quote a field that holds a
// comma, as in "640,000.00". CostCodes.txt and Employees.txt are split by tabs, and empty fields
// keep their tabs so that later columns stay in place. Accounts.txt goes by position, its names
// padded with blanks up to the letters at the end. In Company.iif a line starting with "!" names
// the columns of the rows below it, and a colon puts a name under its parent, as in
// "Vehicles:Trucks".
const std::pair<const char*, const char*> importFiles[] = {
    {"Jobs.csv",
     "Job,Name,Contract,Classification,Start,Customer,Type\n"
     "2701,Maple Street Apartments,0,,,,\n"
     ",\"Riverside Clinic, Phase 2\",1250000.00,Medical,03/01/2027,2,Institutional\n"
     ",Elm Street Warehouse,\"640,000.00\",Industrial,04/15/2027,1,Industrial\n"
     "27011,Cedar Park Pavilion,85000.00,Parks,05/01/2027,1,Government\n"},
    {"CostCodes.txt",
     "03-300\tCast-in-place concrete\n"
     "03-310\tRebar placing\n"
     "09-900\tPainting and coatings\n"},
    {"Equipment.csv",
     "Unit,Description,Year,Make,Model,Class,Purchased,Value\n"
     "EX-220,Excavator CAT 320 GC,2021,Caterpillar,320 GC,Excavators,06/01/2021,\"$245,000.00\"\n"
     "LD-410,Wheel loader CAT 926,2024,Caterpillar,926,Loaders,02/12/2024,\"$189,500.00\"\n"
     "1207,Light tower,2019,Generac,MLT6,Site equipment,04/30/2019,8900\n"},
    {"Vendors.csv",
     "Vendor,Address,City,State,Zip,Phone,Bank,Routing,Account\n"
     "Prairie Ready Mix Concrete,,,,,(217) 555-0142,,,\n"
     "Kankakee Masonry Supply,410 River Road,Kankakee,IL,60901,(815) 555-0110,Heartland Bank,071000013,88001234\n"
     "Vermilion Electric,77 Fairchild Street,Danville,IL,61832,(217) 555-0177,,,\n"},
    {"Customers.csv",
     "Customer,Address,City,State,Zip,Phone,Contact\n"
     "Quarry Hill Homeowners Association,,,,,(217) 555-0188,Ellen Marsh Price\n"
     "Sangamon Valley School District,1900 Stevenson Drive,Springfield,IL,62703,(217) 555-0120,Victor Hale\n"
     "Lincoln Land Credit Union,301 Adams Street,Springfield,IL,62701,(217) 555-0166,\n"},
    {"Employees.txt",
     "101\tHank\tHale\t\t\t\t\t\t\t\t3200.00\t\t\t\n"
     "0\tTomas\tReyes\t19 Cook Street\tSpringfield\tIL\t62704\tM\t04/06/2026\tIL\t\tFirst Prairie Bank\t071000013\t44017722\n"
     "0\tLena\tFrost\t5 Bluff Road\tHannibal\tMO\t63401\tS\t02/02/2026\tMO\t\t\t\t\n"},
    {"Items.csv",
     "Item,Description,Unit,Category,Price,Vendor,Vendor price\n"
     "DRAIN-KIT-4IN,,,Drainage,145.00,61,88.50\n"
     "cmu-8in-std,Concrete block 8in standard,,Masonry,2.95,72,1.90\n"
     "SILT-FENCE-100,Silt fence 36in x 100ft,ROLL,Erosion,74.00,,\n"},
    {"Accounts.txt",
     "1000Operating cash                DYNY\n"
     "1020Payroll cash                  DYNY\n"
     "4150Service income                CNYN\n"},
    // A QuickBooks export: customers (one already on file, one job of a customer), vendors with
    // terms, an employee, items with preferred vendors and a chart of accounts with sub-accounts.
    {"Company.iif",
     "!CUST\tNAME\tBADDR1\tBADDR2\tBADDR3\tPHONE1\tEMAIL\tCONT1\tTERMS\tHIDDEN\tREFNUM\r\n"
     "CUST\tOakwood Public Library District\t410 Elm Street\tOakwood, IL 61858\t\t\t\t\t\tN\t1\r\n"
     "CUST\tRidge Homes\tRidge Homes\t2200 Veterans Parkway\tSpringfield, IL 62704\t(217) 555-0191\tbuild@ridgehomes.example\tDana Ruiz\tNet 30\tN\t12\r\n"
     "CUST\tRidge Homes:Lot 4\t\t\t\t\t\t\t\tN\t13\r\n"
     "!VEND\tNAME\tADDR1\tADDR2\tADDR3\tPHONE1\tTAXID\t1099\tTERMS\tHIDDEN\tREFNUM\r\n"
     "VEND\tIllini Tool Rental\tIllini Tool Rental\t88 Dirksen Parkway\tSpringfield, IL 62703\t(217) 555-0133\t37-1234567\tY\t2% 10 Net 30\tN\t0\r\n"
     "VEND\tCorn Belt Hardware\t15 Main Street\tDecatur, IL 62523\t\t(217) 555-0150\t\tN\t\tN\t0\r\n"
     "!EMP\tFIRSTNAME\tMIDINIT\tLASTNAME\tADDR1\tADDR2\tCITY\tSTATE\tZIP\tSSNO\tPHONE1\tHIDDEN\r\n"
     "EMP\tMaria\tL\tSantos\tMaria Santos\t12 Walnut Street\tSpringfield\tIL\t62702\t321-54-9876\t(217) 555-0177\tN\r\n"
     "!INVITEM\tNAME\tINVITEMTYPE\tDESC\tPRICE\tCOST\tREORDERPOINT\tPREFVEND\tHIDDEN\r\n"
     "INVITEM\tANCHOR-BOLT-12\tINVENTORY\tAnchor bolt 1/2in\t1.95\t0.85\t200\tSangamon Steel and Supply\tN\r\n"
     "INVITEM\tDRYWALL-4X8\tINVENTORY\tDrywall sheet 4x8 1/2in\t14.50\t9.25\t40\tCorn Belt Hardware\tN\r\n"
     "INVITEM\tCLEANUP\tSERV\tSite cleanup\t65.00\t0\t0\t\tN\r\n"
     "INVITEM\tDISCOUNT\tDISC\tPrompt payment discount\t0\t0\t0\t\tN\r\n"
     "!ACCNT\tNAME\tACCNTTYPE\tACCNUM\tBANKNUM\r\n"
     "ACCNT\tFirst Prairie Checking\tBANK\t1000\t44017722\r\n"
     "ACCNT\tPayroll Checking\tBANK\t\t44017730\r\n"
     "ACCNT\tAccounts Receivable\tAR\t1100\t\r\n"
     "ACCNT\tRetainage Receivable\tOCASSET\t1200\t\r\n"
     "ACCNT\tVehicles\tFIXASSET\t1500\t\r\n"
     "ACCNT\tVehicles:Trucks\tFIXASSET\t1510\t\r\n"
     "ACCNT\tVehicles:Trailers\tFIXASSET\t1520\t\r\n"
     "ACCNT\tDeposits\tOASSET\t1800\t\r\n"
     "ACCNT\tAccounts Payable\tAP\t2000\t\r\n"
     "ACCNT\tCompany Card\tCCARD\t2100\t\r\n"
     "ACCNT\tPayroll Liabilities\tOCLIAB\t2200\t\r\n"
     "ACCNT\tEquipment Loan\tLTLIAB\t2700\t\r\n"
     "ACCNT\tOwner Equity\tEQUITY\t3000\t\r\n"
     "ACCNT\tService Revenue\tINC\t4100\t\r\n"
     "ACCNT\tMaterials Resold\tCOGS\t5000\t\r\n"
     "ACCNT\tUtilities\tEXP\t6100\t\r\n"
     "ACCNT\tUtilities:Water\tEXP\t6110\t\r\n"
     "ACCNT\tUtilities:Power\tEXP\t6120\t\r\n"
     "ACCNT\tOffice Supplies\tEXP\t\t\r\n"
     "ACCNT\tInterest Income\tEXINC\t7000\t\r\n"
     "ACCNT\tPenalties\tEXEXP\t7500\t\r\n"},
};

} // namespace

int fillDemoImportFiles(data::Session& session)
{
    const fs::path folder = session.company().folders().data / "Import";
    // The folder has to exist first, since opening a stream creates a file but not the folder
    // around it. A true answer here means failure.
    if (createSharedFolders(folder))
        return session.fail(data::ErrorCode::AccessDenied, folder.string());
    for (const auto& [name, text] : importFiles) {
        // Binary mode keeps the line ends as the table has them, CR LF in Company.iif and LF in
        // the others, on every platform. Opening this way also empties an existing file, so a
        // second run replaces the text instead of adding to it.
        std::ofstream file(folder / name, std::ios::binary);
        // A failed open or write stays in the stream's state, so the one test below covers both.
        // The flush there also brings out errors of text still held in the buffer, such as a full
        // disk.
        file << text;
        // The files hold routing and account numbers: the office group's alone, as the company is.
        if (!file.flush() || setMode(folder / name, SharedFileMode))
            return session.fail(data::ErrorCode::AccessDenied, (folder / name).string());
    }
    // Jobs without a number take the next automatic one.
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    // The setup record must already be stored when this runs: next() has to load it before
    // update() can write it back.
    if (const int code = systems.setStored(); code != 0)
        return code;
    if (const int code = systems.next(); code != 0)
        return code;
    systems.rec().JobNumberIncrement = 1;
    // Two rows of Jobs.csv, the clinic and the warehouse, have an empty first column. Counting
    // from 2704 in steps of 1 gives 2704 and 2705, which do not meet the file's own 2701 and
    // 27011.
    systems.rec().NextJobNumber = "2704";
    // Writes the loaded record back with just the two job number fields changed.
    return systems.update();
}

} // namespace corlane::host
