// The order archive with 5 000 orders (1.2 versions each) in an SQLite file:
// listing the latest versions and every version, searches that hit many,
// few and no orders, a power filter, and filling and sorting the window's
// table model; and the whole check (PRAGMA integrity_check) that a program
// runs on its first open of the file. Prints figures; asserts nothing.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>
#include <iostream>

#include "archive/archive_table_model.h"
#include "archive/order_archive.h"

namespace {

using namespace ei;
using namespace ei::archive;

// Orders 0 to 4999. The fill loop stores a further fifth of this number, 6000 entries in all, so
// changing it also changes how many orders get a second version.
constexpr int kOrders = 5000;

// The static folder lives until the program exits and is then deleted with the database in it.
// Each caller gets the same path.
QString benchPath() {
    static QTemporaryDir folder;
    return folder.filePath("bench.sqlite");
}

// Opens and fills the archive on the first call; later calls return the same object. The
// initialiser calls benchPath(), so the folder is constructed before the archive and destroyed
// after it: the file is closed before it is deleted.
OrderArchive& benchArchive() {
    static std::unique_ptr<OrderArchive> opened = [] {
        QString error;
        auto a = OrderArchive::open(*parseArchiveLocation(benchPath()).location, error);
        if (!a) {
            std::fprintf(stderr, "archivebench: %s\n", qPrintable(error));
            std::exit(1);
        }
        const char* customers[] = {"明远电子有限公司", "Acme Power Ltd", "华南变压器厂", "O'Brien & Söhne",
                                   "Li Electric"};
        const char* primaries[] = {"220", "110", "230", "240"};
        for (int i = 0; i < kOrders + kOrders / 5; ++i) {
            // Wraps round after 5000: i = 5007 gives order 7 again with the same texts and the
            // same id, so orders 0 to 999 are stored twice.
            const int order = i % kOrders;
            DesignSheet design;
            CostSheet cost;
            design.setText(designField("Text15"), std::string(customers[order % 5]) + " " + std::to_string(order));
            design.setText(designField("Text3"), "contact " + std::to_string(order % 97));
            design.setText(designField("cboU1"), primaries[order % 4]);
            // Runs from 1 to 300 and repeats: order 299 gives 300, order 300 gives 1.
            design.setText(designField("txtP2"), std::to_string(1 + order % 300));
            design.setText(designField("cboU2"), std::to_string(3 + order % 21));
            DesignFileInfo info;
            // Order ids are UUIDs; the order's number in the last group.
            info.orderId =
                QStringLiteral("00000000-0000-4000-8000-%1").arg(order, 12, 10, QLatin1Char('0')).toStdString();
            const EntryResult entry =
                orderEntry(design, cost, info, {}, {QStringLiteral("能绕下"), QStringLiteral("42"), {}});
            if (!entry.entry) {
                std::cerr << "archivebench: " << entry.error.toStdString() << '\n';
                std::exit(1);
            }
            // A returned value is the error text. Stopping here keeps a partly filled archive from
            // being measured.
            if (const auto failed = a->store(*entry.entry)) {
                std::cerr << "archivebench: " << failed->toStdString() << '\n';
                std::exit(1);
            }
        }
        return a;
    }();
    return *opened;
}

void list(benchmark::State& state, ArchiveQuery query) {
    // Declared outside the loop so that the last pass's rows are still there for the counter.
    std::vector<ArchiveRow> rows;
    for (auto _ : state) {
        benchArchive().list(query, rows);
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["rows"] = double(rows.size());
}

// BM_ListAllVersions passes a plain ArchiveQuery instead, and so depends on that type's defaults.
ArchiveQuery latest(QString text = {}) {
    ArchiveQuery q;
    q.text = std::move(text);
    q.allVersions = false;
    return q;
}

void BM_ListLatest(benchmark::State& s) { list(s, latest()); }
void BM_ListAllVersions(benchmark::State& s) { list(s, ArchiveQuery{}); }
void BM_SearchMany(benchmark::State& s) { list(s, latest(QStringLiteral("acme power"))); }
// Order 4995 is a multiple of 5 and so has the first customer name; this is its full Text15.
void BM_SearchFew(benchmark::State& s) { list(s, latest(QStringLiteral("明远电子有限公司 4995"))); }
// Holds characters special to SQL strings and LIKE patterns; no text stored above contains this
// sequence.
void BM_SearchNone(benchmark::State& s) { list(s, latest(QStringLiteral("'%_\\ nowhere"))); }
void BM_PowerRange(benchmark::State& s) {
    ArchiveQuery q = latest();
    q.powerMin = 10;
    q.powerMax = 50;
    list(s, q);
}

void BM_ModelFillAndSort(benchmark::State& state) {
    std::vector<ArchiveRow> rows;
    benchArchive().list(latest(), rows);
    ArchiveTableModel model;
    for (auto _ : state) {
        // Refilled on each pass, so that every sort starts from the order the query returned and
        // not from the previous result.
        model.setRows(rows);
        model.sort(1);
    }
    state.counters["rows"] = double(rows.size());
}

void BM_IntegrityCheck(benchmark::State& state) {
    // The read-only connection below can't create the file, so it must exist and be filled first.
    benchArchive();
    {
        // The inner block ends the life of the handle and its queries before removeDatabase(),
        // which Qt requires for a connection to be released.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(benchPath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        for (auto _ : state) {
            QSqlQuery check(db);
            check.exec(QStringLiteral("PRAGMA integrity_check"));
            while (check.next()) benchmark::DoNotOptimize(check.value(0));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    state.counters["MB"] = double(QFileInfo(benchPath()).size()) / 1e6;
}

// Registration runs before main and only records the function; the archive isn't touched until
// main asks for it.
BENCHMARK(BM_ListLatest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListAllVersions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchMany)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchFew)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PowerRange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelFillAndSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegrityCheck)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Must exist before the first database is opened, as Qt needs the application object to load
    // its SQL drivers.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchArchive();  // filled before the clock starts
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
