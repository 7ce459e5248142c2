/*
 * Writes sample import files into the Import folder of the company's data folder and then sets up
 * automatic job numbering for the job rows that lack a number. The files come first and the setup
 * record last, so a failure with the record leaves the files in place. SYSTEMS must be open
 * already and hold its setup row.
 */
#include "host/DemoImportFiles.h"

#include "cordata/ErrorCodes.h"
#include "cordata/Session.h"
#include "cordata/tables/SYSTEMS.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace corlane::host {

namespace {

namespace fs = std::filesystem;

// File names and their exact contents. The .csv files use commas, with quotes around a value that
// contains one, such as "640,000.00"; CostCodes.txt and Employees.txt use tabs, where tabs in a
// row mark empty fields; Accounts.txt has no separators, so its spaces hold the columns in place.
// Some rows repeat records of the demonstration company, such as job 2701 and unit EX-220.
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
};

} // namespace

int fillDemoImportFiles(data::Session& session)
{
    const fs::path folder = session.company().folders().data / "Import";
    std::error_code error;
    // A folder that exists already is no error, so the method can be run again.
    fs::create_directories(folder, error);
    if (error)
        return session.fail(data::ErrorCode::AccessDenied, folder.string());
    for (const auto& [name, text] : importFiles) {
        // Opening replaces an earlier file of that name, and binary mode keeps the line ends as
        // written above.
        std::ofstream file(folder / name, std::ios::binary);
        file << text;
        // One test covers a failed open, a failed write and buffered text that could not be put on
        // disk.
        if (!file.flush())
            return session.fail(data::ErrorCode::AccessDenied, (folder / name).string());
    }
    // Jobs without a number take the next automatic one.
    data::Table<data::SYSTEMS>& systems = session.access<data::SYSTEMS>();
    // Moves to the first setup row, which must be the current record for the update below.
    if (const int code = systems.setStored(); code != 0)
        return code;
    if (const int code = systems.next(); code != 0)
        return code;
    // With these values the first job without a number gets 2704, and a step of 1 leads on to
    // 2705.
    systems.rec().JobNumberIncrement = 1;
    systems.rec().NextJobNumber = "2704";
    return systems.update();
}

} // namespace corlane::host
