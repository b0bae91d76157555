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

/// Another database of the same data, with a folder for the imported contacts.
std::pair<std::shared_ptr<CSession>, std::shared_ptr<CFolder>> importTarget(CSession& session, const QString& copy)
{
    if (!QFile::copy(session.database().path(), copy))
        throw Error(0, "The database cannot be copied");
    auto target = benchSession(copy);
    std::shared_ptr<CFolder> destination = target->CreateFolder();
    destination->SetName("Imported");
    destination->SetItemsType(FT_CONTACTS);
    if (!destination->Save())
        throw Error(0, target->GetEntireErrorDesc());
    return {target, destination};
}

void exportToOutlook(CSession& session, const QString& directory, IMPORTEXPORT_OUTLOOK_MODE mode)
{
    CZuduIO io;
    io.Connect2Session(session.shared_from_this());
    io.SetOutlookDirectory(directory);
    if (!io.ExportFolder2File(allContacts(), {}, EXP_FORMAT_OUTLOOK, mode))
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

std::function<void(CSession&, benchmark::State&)> exportingContactsToOutlook(IMPORTEXPORT_OUTLOOK_MODE mode)
{
    return [mode](CSession& session, benchmark::State& state) {
        state.PauseTiming();
        const QTemporaryDir folder;
        // The matching modes meet an item of the same name for every contact.
        if (mode != IEOM_ADDALL)
            exportToOutlook(session, folder.path(), IEOM_ADDALL);
        state.ResumeTiming();
        exportToOutlook(session, folder.path(), mode);
    };
}

std::function<void(CSession&, benchmark::State&)> importingContactsFromOutlook(IMPORTEXPORT_OUTLOOK_MODE mode)
{
    return [mode](CSession& session, benchmark::State& state) {
        state.PauseTiming();
        const QTemporaryDir folder;
        exportToOutlook(session, folder.path(), IEOM_ADDALL);
        const auto [target, destination] = importTarget(session, folder.filePath("copy.mdb"));
        CZuduIO io;
        io.Connect2Session(target);
        io.SetOutlookDirectory(folder.path());
        state.ResumeTiming();

        if (!io.ImportFile2Folder(*destination, {}, IMP_OUTLOOK, mode))
            throw Error(0, io.GetEntireErrorDesc());
        benchmark::DoNotOptimize(io.ImportedItemsNo());
    };
}
