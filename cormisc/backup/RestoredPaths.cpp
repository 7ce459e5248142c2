#include "cormisc/backup/RestoredPaths.h"

#include "cordata/CompanyPaths.h"
#include "cordata/Session.h"
#include "cordata/Table.h"
#include "cordata/tables/BACKUPS.h"
#include "cordata/tables/GLBANK.h"
#include "cordata/tables/IMAGES.h"
#include "cordata/tables/JCLIMITS.h"
#include "cordata/tables/SYSTEMS.h"
#include "runtime/Strings.h"

#include <algorithm>
#include <functional>

namespace corlane::cormisc::backup {

namespace fs = std::filesystem;

namespace {

using Reroot = std::function<std::string(std::string_view stored)>;

// Every row of T whose field the rule changes is written back; false with the reason.
template <class T, class Field>
bool rerootField(data::Session& session, Field T::Record::*field, const Reroot& reroot, std::string& why)
{
    data::Table<T>& table = session.access<T>();
    if (table.tryOpen() != 0) {
        why = session.errorText();
        return false;
    }
    table.clear();
    table.setStored();
    while (table.tryNext() == 0) {
        Field& value = table.rec().*field;
        const std::string stored = clip(value.str());
        if (stored.empty())
            continue;
        const std::string rerooted = reroot(stored);
        if (rerooted == stored)
            continue;
        value = rerooted;
        if (clip(value.str()) != rerooted)
            continue; // too long for the field: the name stays as it was rather than cut
        if (table.tryUpdate() != 0) {
            why = std::string(table.def().name) + ": " + session.errorText();
            return false;
        }
    }
    return true;
}

bool among(const std::vector<const data::TableDef*>& tables, const data::TableDef& table)
{
    return std::find(tables.begin(), tables.end(), &table) != tables.end();
}

} // namespace

std::vector<const data::TableDef*> restoredPathTables()
{
    return {&data::SYSTEMS::def(), &data::BACKUPS::def(), &data::GLBANK::def(), &data::JCLIMITS::def(),
            &data::IMAGES::def()};
}

bool rerootRestoredPaths(data::Session& session, const std::vector<const data::TableDef*>& tables,
                         const fs::path& storedIn, const fs::path& dataFolder, bool whole, std::string& why)
{
    // Names stored in this very folder, or in a folder not known, stand as they are.
    if (storedIn.empty() || storedIn.lexically_normal() == dataFolder.lexically_normal())
        return true;
    // Only a full name changes: a relative one is read inside the own folder already.
    const auto rerooted = [&](std::string_view stored, bool relative) {
        const fs::path name{std::string(stored)};
        if (!name.is_absolute())
            return std::string(stored);
        const fs::path place = data::companyPathOf(stored, dataFolder, storedIn);
        return relative ? data::storedCompanyPath(dataFolder, place) : place.string();
    };
    // A name read through the company's folder: relative to it when it lies inside it.
    const Reroot inFolder = [&](std::string_view stored) { return rerooted(stored, true); };
    // A name read as it stands: its full name.
    const Reroot asFullName = [&](std::string_view stored) { return rerooted(stored, false); };
    bool ok = true;
    if (among(tables, data::SYSTEMS::def()))
        ok = rerootField<data::SYSTEMS>(session, &data::SYSTEMS::Record::BackupDataPath, inFolder, why) &&
             (!whole || rerootField<data::SYSTEMS>(
                            session, &data::SYSTEMS::Record::DataFolder,
                            [&](std::string_view) { return dataFolder.string(); }, why));
    if (ok && among(tables, data::BACKUPS::def()))
        ok = rerootField<data::BACKUPS>(session, &data::BACKUPS::Record::Directory, inFolder, why);
    if (ok && among(tables, data::GLBANK::def()))
        ok = rerootField<data::GLBANK>(session, &data::GLBANK::Record::EFTFolder, inFolder, why);
    if (ok && among(tables, data::JCLIMITS::def()))
        ok = rerootField<data::JCLIMITS>(session, &data::JCLIMITS::Record::NameFrom, inFolder, why);
    if (ok && among(tables, data::IMAGES::def()))
        ok = rerootField<data::IMAGES>(session, &data::IMAGES::Record::Filename, asFullName, why);
    return ok;
}

} // namespace corlane::cormisc::backup
