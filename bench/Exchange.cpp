#include "bench/Exchange.h"

#include "ZuduComponents/session/CFolder.h"
#include "ZuduComponents/session/CSession.h"
#include "ZuduIO/CZuduIO.h"
#include "bench/BenchSession.h"
#include "platform/base/Error.h"
#include "platform/database/Connection.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

const char* const pairedFields[] = {
    "Last Name",   "First Name",   "MI",        "Dear",         "Address", "City",       "State",
    "Postal Code", "Country",      "Phone",     "Mobile Phone", "Email",   "URL",        "Company",
    "Job Title",   "Work Address", "Work City", "Work Phone",   "Notes",   "Birth Date",
};

CFolder allContacts()
{
    CFolder folder;
    folder.SetItemsType(FT_CONTACTS);
    return folder;
}

void exportContacts(CSession& session, const QString& path, EXPORT_FILE_FORMAT format)
{
    CZuduIO io;
    io.Connect2Session(session.shared_from_this());
    if (!io.ExportFolder2File(allContacts(), path, format))
        throw Error(0, io.GetEntireErrorDesc());
}

} // namespace

std::function<void(CSession&, benchmark::State&)> exportingAllContacts(EXPORT_FILE_FORMAT format)
{
    return [format](CSession& session, benchmark::State&) {
        const QTemporaryDir folder;
        exportContacts(session, folder.filePath("contacts"), format);
    };
}

std::function<void(CSession&, benchmark::State&)> importingContactsFromCsv()
{
    return [](CSession& session, benchmark::State& state) {
        state.PauseTiming();
        const QTemporaryDir folder;
        const QString csv = folder.filePath("contacts.csv");
        exportContacts(session, csv, EXP_FORMAT_CSV);
        const QString copy = folder.filePath("copy.mdb");
        if (!QFile::copy(session.database().path(), copy))
            throw Error(0, "The database cannot be copied");
        const auto target = benchSession(copy);
        const std::shared_ptr<CFolder> destination = target->CreateFolder();
        destination->SetName("Imported");
        destination->SetItemsType(FT_CONTACTS);
        if (!destination->Save())
            throw Error(0, target->GetEntireErrorDesc());
        CZuduIO io;
        io.Connect2Session(target);
        for (const char* field : pairedFields)
            io.AddFieldMap(field, field);
        state.ResumeTiming();

        if (!io.ImportFile2Folder(*destination, csv, IMP_CSV))
            throw Error(0, io.GetEntireErrorDesc());
        benchmark::DoNotOptimize(io.ImportedItemsNo());
    };
}
