// Report output: laying out pages, exporting a large table to .xlsx and printing one document through its
// template to PDF, each beside the plain work it cannot avoid.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <xlsxwriter.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "output/PageLayout.h"
#include "output/PrintSelection.h"
#include "output/ReportExport.h"
#include "output/ReportTable.h"
#include "output/TemplatePath.h"
#include "output/TemplateRenderer.h"
#include "store/Database.h"
#include "store/DeliveredDatabase.h"
#include "store/SizeGroupTables.h"

namespace {

using namespace jinlv;

// The page width and height handed to ComputePageLayout.
constexpr int kA4Width = 11906;
constexpr int kA4Height = 16838;

// ru_maxrss is divided by 1024 to turn Linux's kilobytes into megabytes. It is the peak of the
// whole process so far, not of one case alone.
double peakRssMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Four kinds of text repeat across the columns. For row 12: column 0 gives "SP000012", column 1 a
// fixed goods name, column 2 "13" (12 % 37 + 1), and column 3 "84.50" (12 * 7 % 100000).
QString cellText(int row, int column) {
    switch (column % 4) {
        case 0:
            return u"SP%1"_qs.arg(row, 6, 10, QChar(u'0'));
        case 1:
            return u"女式长袖衬衫"_qs;
        case 2:
            return QString::number(row % 37 + 1);
        default:
            return u"%1.50"_qs.arg(row * 7 % 100000);
    }
}

// Captions are numbered from 1, and data rows run from 1 to rows so cellText never sees row 0.
// Room for rows + 1 is reserved before appending, and every column gets width 1100.
ReportTable bigTable(int rows, int columns) {
    ReportTable t(1, columns);
    QStringList captions;
    for (int c = 0; c < columns; ++c) captions << u"列%1"_qs.arg(c + 1);
    t.setCaptions(captions);
    t.reserveRows(rows + 1);
    QStringList texts;
    for (int r = 1; r <= rows; ++r) {
        texts.clear();
        for (int c = 0; c < columns; ++c) texts << cellText(r, c);
        t.appendRow(texts);
    }
    for (int c = 0; c < columns; ++c) t.setColumnWidth(c, 1100);
    return t;
}

const ReportTable& layoutTable() {
    // Built once on first use, so both layout cases share the 100,000 × 10 table and neither pays
    // to build it.
    static const ReportTable t = bigTable(100000, 10);
    return t;
}

// Every page of 100,000 rows: the page plan and the position of every header, cell, rule and footer.
void BM_LayOutReportPages(benchmark::State& state) {
    const ReportTable& t = layoutTable();
    PageSettings s;
    s.title = u"销售明细"_qs;
    for (auto _ : state) {
        // The page plan is computed once per iteration. Each page from 1 to pageCount is then laid
        // out, and only the number of text items is kept.
        const PageLayout layout = ComputePageLayout(t, s, kA4Width, kA4Height);
        qsizetype items = 0;
        for (int page = 1; page <= layout.pageCount(); ++page)
            items += LayOutPage(t, s, layout, page, u"锦履"_qs, QDate(2026, 12, 5)).texts.size();
        benchmark::DoNotOptimize(items);
        state.counters["pages"] = layout.pageCount();
    }
}
BENCHMARK(BM_LayOutReportPages)->Unit(benchmark::kMillisecond);

// The same positions computed in one plain loop, without page drawings.
void BM_LayOutReportPages_PlainLoop(benchmark::State& state) {
    const ReportTable& t = layoutTable();
    // Fixed at 47 rows a page here, not taken from the layout.
    const int perPage = 47;
    for (auto _ : state) {
        std::vector<std::pair<int, int>> positions;
        positions.reserve(perPage * t.columnCount() + t.columnCount());
        qsizetype items = 0;
        // Steps from row 1 in blocks of 47. std::min clips the inner bound, so the last block
        // holds only the remaining rows.
        for (int first = 1; first < t.rowCount(); first += perPage) {
            positions.clear();
            for (int r = first; r < std::min(first + perPage, t.rowCount()); ++r)
                for (int c = 0, x = 607; c < t.columnCount(); ++c, x += 1120)
                    positions.emplace_back(x, 1907 + (r - first) * 290);
            // Only the per-page count is kept; positions is cleared and reused, keeping its
            // reserved capacity.
            items += positions.size();
        }
        benchmark::DoNotOptimize(items);
    }
}
BENCHMARK(BM_LayOutReportPages_PlainLoop)->Unit(benchmark::kMillisecond);

// 100,000 × 20 to .xlsx. Run alone (--benchmark_filter) to read the peak memory of the export.
void BM_ExportXlsx(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"report.xlsx"_qs);
    // The table is built outside the loop, and every iteration overwrites the same file.
    const ReportTable t = bigTable(100000, 20);
    for (auto _ : state) {
        const ExportResult r = ExportXlsx(t, path);
        // A failed export marks the case as skipped with the export's own error text.
        if (!r.ok) state.SkipWithError(r.error.toStdString().c_str());
    }
    // Read after the loop: the size of the last file in MiB and the process's peak memory.
    state.counters["file_MB"] = QFile(path).size() / 1048576.0;
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}
BENCHMARK(BM_ExportXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);

// The library alone writing the same cells from ready UTF-8 strings.
void BM_ExportXlsx_PlainLibrary(benchmark::State& state) {
    QTemporaryDir dir;
    const std::string path = (dir.path() + u"/plain.xlsx"_qs).toStdString();
    // All 100,001 × 20 strings, one header row plus the data, are converted before timing, so the
    // loop measures only the library. Header cells all share one fixed caption.
    std::vector<std::string> cells;
    cells.reserve(100001 * 20);
    for (int r = 0; r <= 100000; ++r)
        for (int c = 0; c < 20; ++c) cells.push_back(r == 0 ? "列" : cellText(r, c).toStdString());
    for (auto _ : state) {
        lxw_workbook_options options{};
        // constant_memory makes libxlsxwriter flush each row as it goes. It then needs rows
        // written in ascending order, which the nested loop does.
        options.constant_memory = LXW_TRUE;
        lxw_workbook* wb = workbook_new_opt(path.c_str(), &options);
        lxw_worksheet* ws = workbook_add_worksheet(wb, "报表");
        for (int r = 0; r <= 100000; ++r)
            for (int c = 0; c < 20; ++c) worksheet_write_string(ws, r, c, cells[r * 20 + c].c_str(), nullptr);
        // Closing the workbook writes the file and frees the workbook.
        workbook_close(wb);
    }
    state.counters["peak_rss_MB"] = peakRssMegabytes();
}
BENCHMARK(BM_ExportXlsx_PlainLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

// A delivered database holding one sales document of 200 grid rows, three sizes each.
struct DocumentFixture {
    // dir is declared first, so it is destroyed last, after db has closed the database file inside
    // it.
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    SizeGroupTables sizes;
    QString templatePath;
    DocumentFixture() {
        db = Database::open(u"sqlite:"_qs + dir.path() + u"/LanxDb.db"_qs, Database::OpenMode::Create);
        CreateDeliveredDatabase(*db);
        InstallDefaultTemplates(dir.path());
        templatePath = TemplatePath(dir.path() + u"/report"_qs, u"xs_default.html"_qs);
        // All seed rows go in one transaction: one header, then for each of 200 goods (SP0001 to
        // SP0200) a BOMPM row and three lines, sizes S, M and L, with JS 1 to 3.
        db->transaction([&] {
            db->exec(
                u"INSERT INTO Xs_xsd (XSDH, XSLB, KHBH, KPRQ, JSHJ) VALUES ('XS0000001', 0, '001', ?, 123456.5)"_qs,
                {QDate(2026, 12, 5)});
            for (int g = 1; g <= 200; ++g) {
                const QString code = u"SP%1"_qs.arg(g, 4, 10, QChar(u'0'));
                db->exec(
                    u"INSERT INTO BOMPM (PartNumber, PartName, PartUnit, SPLB) VALUES (?, '女式长袖衬衫', '件', '上衣')"_qs,
                    {code});
                int js = 0;
                for (const char16_t* size : {u"S", u"M", u"L"})
                    db->exec(
                        u"INSERT INTO Xs_xsdmx (XSDH, FLH, SPBH, SPYS, SPGG, SL, JS, SJSL, DJ, HSDJ, SAV, "
                        u"ZK) "
                        "VALUES ('XS0000001', ?, ?, '红', ?, 2, ?, 6, 98.5, 115.25, 17, 100)"_qs,
                        {g, code, QString::fromUtf16(size), ++js});
            }
        });
        // Size groups are loaded only after the seed transaction has run.
        sizes.LoadSizeGroups(*db);
    }
};

DocumentFixture& document() {
    // Built on the first call and shared by both PDF cases.
    static DocumentFixture f;
    return f;
}

// Staging rows, template data, Mustache and the PDF of the whole document.
void BM_DocumentToPdf(benchmark::State& state) {
    DocumentFixture& f = document();
    const QString pdf = f.dir.path() + u"/doc.pdf"_qs;
    // The selection is dereferenced without a check, so SelectionForKind must return one for "XS"
    // and this document.
    const PrintSelection selection = *SelectionForKind(u"XS"_qs, u"XS0000001"_qs);
    for (auto _ : state) {
        const auto html = RenderTemplate(*f.db, f.sizes, f.templatePath, selection);
        // A failure in either rendering or writing marks the case as skipped.
        if (!html || !WriteTemplatePdf(*html, pdf)) state.SkipWithError("render failed");
    }
    state.counters["pdf_KB"] = QFile(pdf).size() / 1024.0;
}
BENCHMARK(BM_DocumentToPdf)->Unit(benchmark::kMillisecond);

// The PDF alone, from the HTML already rendered.
void BM_DocumentToPdf_PlainTextDocument(benchmark::State& state) {
    DocumentFixture& f = document();
    const QString pdf = f.dir.path() + u"/plain.pdf"_qs;
    // Rendered once before the loop, so only WriteTemplatePdf is timed.
    const auto html =
        RenderTemplate(*f.db, f.sizes, f.templatePath, *SelectionForKind(u"XS"_qs, u"XS0000001"_qs));
    for (auto _ : state) benchmark::DoNotOptimize(WriteTemplatePdf(*html, pdf).ok());
}
BENCHMARK(BM_DocumentToPdf_PlainTextDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless the caller set one, so the GUI application can start
    // without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
