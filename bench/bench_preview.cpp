// The print preview of a customer ledger (report key "REP_PE_51"):
//   Preview_FirstPage10k / Preview_FirstPage100   from the hand-over of the grid to page 1
//       painted: the cells copied, the pages counted, page 1 drawn into a picture; the
//       10,000-row ledger (about 230 pages) beside a 100-row one (3 pages)
//   Preview_LastPage10k    painting the last page of the 10,000-row ledger
// Counters: pages, steps kept for the shown page (the same for both: only that page is
// kept), and kb_in_use, the growth of the process's resident memory over the run.
#include "BenchMain.h"

#include "platform/Grid.h"
#include "preview/PreviewPages.h"
#include "preview/ui/PagePainter.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

using namespace preview;

// A ledger grid as the ledger window fills it: a carried-forward row, movement rows day by
// day, a month total and a cumulative row after each month.
hv::Grid& ledger(int rows)
{
    static std::map<int, std::unique_ptr<hv::Grid>> grids;
    auto& grid = grids[rows];
    if (grid)
        return *grid;
    grid = std::make_unique<hv::Grid>();
    grid->setCols(12);
    grid->setRows(1);
    grid->addRow({"[이월]", "", "", "", "", "", "", "", "", "", "1000000", ""});
    long balance = 1000000;
    for (int r = 1; r < rows; ++r) {
        const int day = 1 + (r / 20) % 28;
        const int month = 1 + (r / 560) % 12;
        if (r % 560 == 559) {
            grid->addRow({"[월계]", "", "", "", "", "", "", "", "", "", "", ""});
            continue;
        }
        if (r % 560 == 0) {
            grid->addRow({"[누계]", "", "", "", "", "", "", "", "", "", "", ""});
            continue;
        }
        balance += 5500;
        grid->addRow({QStringLiteral("2026-%1-%2").arg(month, 2, 10, QChar('0')).arg(day, 2, 10, QChar('0')), "매출",
                      QStringLiteral("A4 복사지 %1").arg(r % 300), "500매", "10", "500", "5000", "500", "5500", "",
                      QString::number(balance), r % 7 == 0 ? QStringLiteral("급송") : QString()});
    }
    return *grid;
}

const QStringList kHead = {"거래처원장", "REP_PE_51", "( 기간 : 2026-01-01 ~ 2026-12-31 ) ", "거래처 : 한빛상회",
                           "대  표 : 김한빛", "전  화 : 031-222-3333", "팩  스 : 031-222-3334", "주  소 : 경기도 수원시",
                           "채권잔액 : 1,250,000", ""};

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

void paint(const PreviewPages& pages, int page)
{
    QImage image(pages.pageWidth() / 10, pages.pageHeight() / 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(0.1, 0.1);
    paintPage(painter, pages.page(page));
}

void firstPage(benchmark::State& state, int rows)
{
    const hv::Grid& grid = ledger(rows);
    const long before = residentKb();
    int pages = 0;
    size_t steps = 0;
    for (auto _ : state) {
        PreviewPages preview(PreviewHead(kHead), GridCopy::of(grid), PreviewContext());
        pages = preview.pageCount();
        steps = preview.page(1).size();
        paint(preview, 1);
    }
    state.counters["pages"] = pages;
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["kb_in_use"] = static_cast<double>(residentKb() - before);
}

void BM_Preview_FirstPage10k(benchmark::State& state) { firstPage(state, 10000); }
void BM_Preview_FirstPage100(benchmark::State& state) { firstPage(state, 100); }

void BM_Preview_LastPage10k(benchmark::State& state)
{
    const PreviewPages preview(PreviewHead(kHead), GridCopy::of(ledger(10000)), PreviewContext());
    const int last = preview.pageCount();
    for (auto _ : state)
        paint(preview, last);
    state.counters["pages"] = last;
}

}  // namespace

BENCHMARK(BM_Preview_FirstPage10k)->Name("Preview_FirstPage10k")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Preview_FirstPage100)->Name("Preview_FirstPage100")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Preview_LastPage10k)->Name("Preview_LastPage10k")->Unit(benchmark::kMillisecond);

void PrepareBenchmarks()
{
    ledger(10000);
    ledger(100);
}
