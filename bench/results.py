#!/usr/bin/env python3
"""Turns the JSON of the benchmark programs into bench/RESULTS.md and judges every row.

Two kinds of rows, each with its goal and a "Met" column:
  ratio rows   raw SQLite doing the same work / ours (1.0 = as fast as raw SQLite); goal >= 0.5
  growth rows  ours on the 100,000-voucher book / ours on the 10,000-voucher book; goal <= 1.5
Times are the median of the repetitions. A benchmark that reported an error fails its rows with
the error's text. The exit status is 1 when any goal is missed or a figure is missing, so that
bench/run.sh makes a regression seen."""
import datetime
import glob
import json
import os
import sys

RATIO_GOAL = 0.5
GROWTH_GOAL = 1.5

# The calls of bench_lookup: (key, what it is, how its inputs are chosen)
LOOKUPS = [
    ("GET_STOCK_QTY_product_depot", "`GET_STOCK_QTY` of a product in a depot"),
    ("GET_STOCK_QTY_product", "`GET_STOCK_QTY` of a product, every depot (the total)"),
    ("GET_STOCK_QTY_depot", "`GET_STOCK_QTY` by depot (`IVA_HCTCODE`, the depot's first row)"),
    ("GET_BOX_STOCK_QTY", "`GET_BOX_STOCK_QTY` of a product in a depot"),
    ("GET_PRICE", "`GET_PRICE` (customer's type 2: last price, else contract price)"),
    ("GET_LAST_PRICE", "`GET_LAST_PRICE`, a product of the customer's own set"),
    ("GET_LAST_PRICE_new_product", "`GET_LAST_PRICE`, a product new to the customer"),
    ("GET_LAST_PRICE_ANY", "`GET_LAST_PRICE_ANY` (last purchase price of any supplier)"),
    ("CT_BALANCE_AT", "`CT_BALANCE_AT` (receivable of a customer)"),
    ("customer_ledger_year", "Customer ledger of a year (opening balance of both sides, the year's lines)"),
    ("ledger_card_year", "Ledger card of a year (`SHOW_CARD_ROWS`: opening receivable, the year's lines)"),
    ("NEXT_PE_NO", "`NEXT_PE_NO` (next voucher number of a day)"),
    ("NEXT_AC_SEQ", "`NEXT_AC_SEQ` (next settlement number of a day)"),
    ("product_search", "Product text-box search (reads the products only)"),
    ("customer_search", "Customer text-box search (reads the customers only)"),
]

# The reads whose first call after opening a book must not grow with the years either.
COLD_GROWTH = ["CT_BALANCE_AT", "customer_ledger_year", "ledger_card_year"]

# Other pairs: (figure, ours, other, kind, what the other is)
PAIRS = [
    ("PUT_DATA of a 20-statement voucher", "PutData_VornDBPro", "PutData_RawSqlite", "ratio",
     "raw SQLite: the same inserts prepared once, one transaction"),
    ("GET_DATA of 100,000 line rows", "GetData_VornDBPro", "GetData_RawSqlite", "ratio",
     "raw SQLite: the same select prepared once, every cell read as the engine reads it"),
    ("Posting a confirmed 20-line sales voucher (`PE_INS`; random customer, products and depots), "
     "100,000-voucher book", "PostVoucher_PE_INS100k", "PostVoucher_Replay100k", "ratio",
     "raw SQLite replaying the statements `PE_INS` ran (its reads, writes and transaction) on another copy of "
     "the book: the same schema, indexes, triggers and pragmas"),
    ("`PE_INS`, 100,000 vs 10,000 vouchers", "PostVoucher_PE_INS100k", "PostVoucher_PE_INS10k", "growth",
     "the same posting on the 10,000-voucher book"),
    ("Start-up to the main window, 100,000-voucher book vs a new company", "Startup_100k", "Startup_Empty", "growth",
     "start-up on a new company database"),
]

# Start-up as a user sees it, a new process each time: (figure, ours, compared with, kind, what, goal).
STARTUP_PAIRS = [
    ("Start-up as a user sees it: process start to the log-in window drawn, 100,000-voucher book vs a new company",
     "Startup_ToLogin_100k/manual_time", "Startup_ToLogin_Empty/manual_time", "growth", "the same on a new company database", 1.2),
    ("Start-up as a user sees it: Enter in the log-in window to the main window drawn, 100,000-voucher book vs a "
     "new company", "Startup_LoginToMain_100k/manual_time", "Startup_LoginToMain_Empty/manual_time", "growth",
     "the same on a new company database", 1.2),
]


# Pages written per call (the counter "pages" of a benchmark), by benchmark name.
pages = {}
# The most memory a step held (the counters "peak_mb" and "growth_mb"), by benchmark name.
memory = {}
# The memory a list holds per listed line (the counters "kb_per_line" and "lines"), by benchmark name.
per_line = {}

# The uploads' memory: (figure, benchmark, most MB the step may add to what the process held).
MEMORY_ROWS = [
    ("Customer upload of 10,000 rows from .xlsx (read, check, write)", "Customers_PeakMemory_Upload10k", 256),
    ("Product upload of 10,000 rows from .xlsx (read, check, write)", "Masters_PeakMemory_Upload10k", 256),
    ("A workbook whose one cell expands to 400 MB from a few hundred kilobytes, refused by the read",
     "Masters_PeakMemory_RefusedBomb", 64),
    ("A sheet of 1,048,576 rows stating no range, refused by the read at row 100,001", "Masters_PeakMemory_RefusedMillionRows",
     128),
]

# The other counters of the benchmarks that report them, by benchmark name.
counters = {}

# The stock questions of a date (bench_stock): (key, what it is). Each must cost the same in 2025 as in
# 2016 on the book that holds 2016 to 2025, and the same on that book as on the book of 2025 alone.
STOCK_QUESTIONS = [
    ("at_date", "Stock at a date, every product (all depots)"),
    ("ledger", "Product ledger, one product, one month (June; its brought-forward quantity and the month's movements)"),
    ("daily", "Daily receipts and issues of a day (June 16), every product"),
]

# The lists' memory: (figure, benchmark, most KB a listed line may take).
LIST_MEMORY_ROWS = [
    ("Sales listing by product in its window, one year (2025) of the 100,000-voucher book, listed and drawn",
     "Listings_ProductWindowMemory100k", 0.4),
]

# Posting beside its lean reference (bench/lean_posting.c): the same 42 rows of a 20-line voucher
# in four plain tables with three indexes, the least one file on this disk allows.
POSTING = "PostVoucher_PE_INS100k"
LEAN = "PostVoucher_Lean"
LEAN_WHAT = "the lean reference (bench/lean_posting.c): the same 42 rows in 4 plain tables with 3 indexes"
PAGES_GOAL = 110
LEAN_GOAL = 0.5
# The valuation against a plain read of the rows it values.
FIFO_GOAL = 0.3
# A pair shown for what it tells beside a goal row, judged by nothing.
RECORDED = "recorded"


def load(src):
    times, errors = {}, {}
    pages.clear()
    memory.clear()
    counters.clear()
    per_line.clear()
    for f in sorted(glob.glob(os.path.join(src, "*.json"))):
        with open(f) as fh:
            data = json.load(fh)
        for b in data.get("benchmarks", []):
            name = b.get("run_name", b["name"]).split("/iterations:")[0]
            if b.get("error_occurred"):
                errors[name] = b.get("error_message", "error")
                continue
            unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b.get("time_unit", "ns")]
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    times[name] = b["real_time"] * unit
                    if "pages" in b:
                        pages[name] = b["pages"]
                    if "peak_mb" in b:
                        memory[name] = (b["peak_mb"], b["growth_mb"])
                    if "kb_per_line" in b:
                        per_line[name] = (b["kb_per_line"], b["lines"])
            elif name not in times:
                times[name] = b["real_time"] * unit  # a run without repetitions
                if "pages" in b:
                    pages[name] = b["pages"]
                if "peak_mb" in b:
                    memory[name] = (b["peak_mb"], b["growth_mb"])
                counters[name] = {k: v for k, v in b.items() if k.startswith("bytes_")}
                if "kb_per_line" in b:
                    per_line[name] = (b["kb_per_line"], b["lines"])
    return times, errors


def fmt(t):
    if t is None:
        return "-"
    if t >= 1e-3:
        return f"{t * 1e3:.2f} ms"
    return f"{t * 1e6:.1f} µs"


def judge(kind, ours, other, goal=None):
    if ours is None or other is None:
        return None, "NO"
    if kind == "ratio":
        v = other / ours
        return v, "yes" if v >= (RATIO_GOAL if goal is None else goal) else "NO"
    v = ours / other
    return v, "yes" if v <= (GROWTH_GOAL if goal is None else goal) else "NO"


# The windows' own figures: (figure, ours, compared with, kind, what it is compared with, goal).
WINDOW_PAIRS = [
    ("Voucher list, one month (June 2025, the same vouchers on both books): 100,000 vs 10,000 vouchers",
     "Vouchers_ListMonth100k", "Vouchers_ListMonth10k", "growth", "the same month on the 10,000-voucher book", 1.5),
    ("Entering a voucher line (product look-up, price, stock, amounts, totals): 100,000 vs 10,000 vouchers",
     "Vouchers_EnterLine100k", "Vouchers_EnterLine10k", "growth", "the same line on the 10,000-voucher book", 1.5),
    ("Line listing by customer, one month: 100,000 vs 10,000 vouchers", "Listings_Month100k", "Listings_Month10k",
     "growth", "the same month on the 10,000-voucher book", 1.5),
    ("Settlement statement by account, a fixed month: 100,000 vs 10,000 vouchers",
     "Settlement/by_account_month/warm_100k", "Settlement/by_account_month/warm_10k", "growth",
     "the same month on the 10,000-voucher book", 1.5),
    ("Customer upload of 10,000 rows from .xlsx (read, check, write)", "Customers_Upload10k",
     "Customers_RawInsert10k", "ratio", "raw prepared inserts of the same rows in one transaction", 0.3),
    ("Product upload of 10,000 rows (check, write)", "Masters_UploadProducts10k", "Masters_RawInsert10k", "ratio",
     "raw prepared inserts of the same rows in one transaction", 0.3),
    ("Voucher list window opening a year (about twelve times a month's rows) and drawn, 100,000-voucher book",
     "Vouchers_OpenYear100k", "Vouchers_OpenMonth100k", "growth", "the same window opening one month", 3.0),
    ("Sales listing by product in its window (lines, day rows, grid, the rows in view drawn), the first listing on "
     "the book just opened: ten years (2016 to 2025) vs one year (2025), 100,000-voucher book",
     "Listings_ProductWindowTenYears100k", "Listings_ProductWindowYear100k", "growth",
     "the same listing of one year (a tenth of the lines)", 10.0),
    ("The same listing repeated on the open book (the listing before was of the same period): ten years vs one "
     "year. The year's pages stay in the connection's 64 MB page cache from one listing to the next, ten years' do "
     "not, so this compares the cache more than the listing", "Listings_ProductWindowTenYearsAgain100k",
     "Listings_ProductWindowYearAgain100k", "growth", "the same of one year", RECORDED),
    ("Balances by customer at a date, all 2,000 customers in one grouped read, 100,000-voucher book",
     "Receivables_BalancesByCustomer100k", "Receivables_BalanceAtEachCustomer100k", "ratio",
     "CT_BALANCE_AT called for each of the 2,000 customers", 5),
    ("Daily report sheet of one fixed day (2025-06-16): 100,000 vs 10,000 vouchers", "Daily/report/warm_100k",
     "Daily/report/warm_10k", "growth", "the same day on the 10,000-voucher book", 1.5),
]

# The analysis reports of bench_analysis, each for one year (2025): (key, what the report is).
ANALYSIS_REPORTS = [
    ("register_sales_orders", "Sales order register (every line of each order)"),
    ("open_orders_by_product", "Open order quantities by product (the orders due in the year)"),
    ("open_orders_by_order", "Open order quantities by order and product (the orders due in the year)"),
    ("profit_by_product_cost_price", "Sales profit by product on the cost price"),
    ("profit_by_product_latest_receipt", "Sales profit by product on the latest receipt price"),
    ("profit_by_product_fifo", "Sales profit by product on the first-in-first-out issue costs"),
    ("profit_by_customer_cost_price", "Sales profit by customer on the cost price"),
    ("profit_by_customer_latest_receipt", "Sales profit by customer on the latest receipt price"),
    ("month_totals_by_customer", "Monthly and year-to-date sales by customer (December)"),
    ("month_totals_by_product", "Monthly and year-to-date sales by product (December)"),
    ("summary_by_class", "Six-way sales summary by product class"),
    ("summary_by_customer_product", "Six-way sales summary by customer and product"),
    ("summary_by_day", "Six-way sales summary by day"),
    ("year_totals_by_customer", "Yearly sales by customer"),
    ("year_totals_by_product", "Yearly sales by product"),
]
for _key, _what in ANALYSIS_REPORTS:
    WINDOW_PAIRS.append((f"{_what}, one year, 100,000-voucher book", f"Analysis/{_key}/ours_100k",
                         f"Analysis/{_key}/raw_100k", "ratio", "raw SQLite, same statements", RATIO_GOAL))
    WINDOW_PAIRS.append((f"{_what}, one year: 100,000 vs 10,000 vouchers", f"Analysis/{_key}/ours_100k",
                         f"Analysis/{_key}/ours_10k", "growth", "the same year on the 10,000-voucher book", GROWTH_GOAL))


def main():
    src, dst = sys.argv[1], sys.argv[2]
    repetitions = os.environ.get("HV_BENCH_REPETITIONS", "?")
    times, errors = load(src)
    missed = []

    def row(figure, ours_name, other_name, kind, what, goal_value=None):
        ours, other = times.get(ours_name), times.get(other_name)
        recorded = goal_value == RECORDED
        value, met = judge(kind, ours, other, None if recorded else goal_value)
        if recorded and value is not None:
            met = "recorded, no goal"
        for n in (ours_name, other_name):
            if n in errors:
                met = f"NO (error: {errors[n]})"
            elif n not in times:
                met = f"NO (no figure {n})"
        if met not in ("yes", "recorded, no goal"):
            missed.append(figure)
        if recorded:
            goal = "-"
        elif kind == "ratio":
            goal = f">= {RATIO_GOAL if goal_value is None else goal_value} of raw"
        else:
            goal = f"<= {GROWTH_GOAL if goal_value is None else goal_value}x"
        shown = "-" if value is None else f"{value:.2f}"
        return f"| {figure} | {fmt(ours)} | {fmt(other)} | {what} | {shown} | {goal} | {met} |"

    lines = [
        "# Benchmark results",
        "",
        f"Run on {datetime.date.today().isoformat()} on {os.cpu_count()} cores (the programs run one at a time, "
        f"single-threaded); each time is the median of {repetitions} repetitions. Written by `bench/run.sh`, "
        "which fails when a goal below is missed.",
        "",
        "- **Ratio rows**: raw SQLite doing the same work / ours (1.00 = as fast as raw SQLite). The raw side runs "
        "the same SQL on the same book with the same pragmas (journal mode, synchronous, cache size, foreign "
        "keys, read from the engine's connection), prepares each statement once and reads every cell into a "
        "`QString` as the engine does. For the look-ups the raw side replays exactly the statements and values "
        "our call ran, captured from the engine's connection (bench/RawReplay.h).",
        "- **Growth rows**: ours on the 100,000-voucher book / ours on the 10,000-voucher book. The two books are "
        "one company (2,000 customers, 10,000 products, five depots) entering 10,000 vouchers a year: the small "
        "book is 2025 alone, the large one 2016 to 2025, both with the same 2025 documents and each with opening "
        "balances and opening stock in its first year only. Neither carries statistics (no `ANALYZE`), as no book "
        "the program makes does.",
    ]
    sizes = counters.get("Books_Size", {})
    if sizes:
        lines.append("- **Book sizes** (the main database file): " + ", ".join(
            f"{sizes[k] / 1e6:,.0f} MB the {label}" for k, label in
            (("bytes_10k", "10,000-voucher book"), ("bytes_100k", "100,000-voucher book")) if k in sizes) + ".")
    lines += [
        "",
        "## Look-ups a window makes per line or keystroke",
        "",
        "Warm: the call repeated over 200 inputs on an open book. Cold: the first call after opening the book "
        "(the connection's page cache empty; the operating system's file cache warm).",
        "",
        "| Figure | Ours | Compared with | Compared with is | Value | Goal | Met |",
        "|---|---|---|---|---|---|---|",
    ]
    cold_rows = []
    for key, what in LOOKUPS:
        base = f"Lookup/{key}/"
        lines.append(row(f"{what}: ours against raw SQLite, 100,000 vouchers", base + "warm_100k", base + "raw_100k",
                         "ratio", "raw SQLite, same statements"))
        lines.append(row(f"{what}: 100,000 vs 10,000 vouchers", base + "warm_100k", base + "warm_10k", "growth",
                         "ours on the 10,000-voucher book"))
        if key in COLD_GROWTH:
            lines.append(row(f"{what}, cold: 100,000 vs 10,000 vouchers", base + "cold_100k", base + "cold_10k",
                             "growth", "the first call on the 10,000-voucher book"))
        cold_rows.append(f"| {what} | {fmt(times.get(base + 'warm_10k'))} | {fmt(times.get(base + 'cold_10k'))} | "
                         f"{fmt(times.get(base + 'warm_100k'))} | {fmt(times.get(base + 'cold_100k'))} |")
    lines += [
        "",
        "### Cold beside warm",
        "",
        "| Call | Warm, 10,000 | Cold, 10,000 | Warm, 100,000 | Cold, 100,000 |",
        "|---|---|---|---|---|",
    ] + cold_rows
    lines += [
        "",
        "## Database access, posting and start-up",
        "",
        "| Figure | Ours | Compared with | Compared with is | Value | Goal | Met |",
        "|---|---|---|---|---|---|---|",
    ]
    for figure, ours, other, kind, what in PAIRS:
        lines.append(row(figure, ours, other, kind, what))
    ours_pages, lean_pages = pages.get(POSTING), pages.get(LEAN)
    figure = "Pages written per 20-line voucher (`PE_INS`), 100,000-voucher book"
    if ours_pages is None or lean_pages is None:
        met = "NO (no page count)"
    else:
        met = "yes" if ours_pages <= PAGES_GOAL else "NO"
    if met != "yes":
        missed.append(figure)
    shown = "-" if ours_pages is None else f"{ours_pages:.0f}"
    lean_shown = "-" if lean_pages is None else f"{lean_pages:.0f} pages"
    lines.append(f"| {figure} | {shown} pages | {lean_shown} | {LEAN_WHAT}; raw SQLite's replay wrote "
                 f"{pages.get('PostVoucher_Replay100k', 0):.0f} | {shown} | <= {PAGES_GOAL} pages | {met} |")
    lines.append(row("Posting against the lean reference (`PE_INS`), 100,000-voucher book", POSTING, LEAN, "ratio",
                     LEAN_WHAT, LEAN_GOAL).replace(f">= {LEAN_GOAL} of raw", f">= {LEAN_GOAL} of the lean reference"))
    for figure, ours, other, kind, what, goal_value in STARTUP_PAIRS:
        lines.append(row(figure, ours, other, kind, what, goal_value))
    lines += [
        "",
        "## Windows: lists, line entry, listings, statements and uploads",
        "",
        "| Figure | Ours | Compared with | Compared with is | Value | Goal | Met |",
        "|---|---|---|---|---|---|---|",
    ]
    for figure, ours, other, kind, what, goal_value in WINDOW_PAIRS:
        lines.append(row(figure, ours, other, kind, what, goal_value))
    first_big, first_small = times.get("Preview_FirstPage10k"), times.get("Preview_FirstPage100")
    lines += [
        "",
        f"Print preview of a ledger, first page shown: {fmt(first_big)} for 10,000 rows beside {fmt(first_small)} "
        "for 100 rows (the preview keeps the drawing steps of the shown page only, so its memory does not grow "
        "with the page count; the copied cells are the rest).",
    ]
    lines += [
        "",
        "### Memory of the uploads",
        "",
        "The resident memory of the benchmark process at its highest during the step (the kernel's high-water mark, "
        "reset as the step begins), and the same over what the process held when it began (the benchmark's own "
        "rows and workbooks included in the first figure, not in the second).",
        "",
        "| Figure | Peak resident memory | Over the memory at the start | Goal | Met |",
        "|---|---|---|---|---|",
    ]
    def at_most(figure, name, value, most):
        """Whether a memory figure is within its goal; a missed goal is listed."""
        if name in errors:
            met = f"NO (error: {errors[name]})"
        elif value is None or value < 0:
            met = f"NO (no figure {name})"
        else:
            met = "yes" if value <= most else "NO"
        if met != "yes":
            missed.append(figure)
        return met

    for figure, name, most in MEMORY_ROWS:
        peak, growth = memory.get(name, (None, None))
        met = at_most(figure, name, None if peak is None or peak < 0 else growth, most)
        shown = "-" if peak is None or peak < 0 else f"{peak:.0f} MB"
        grown = "-" if growth is None or growth < 0 else f"{growth:.0f} MB"
        lines.append(f"| {figure} | {shown} | {grown} | <= {most} MB over the start | {met} |")
    lines += [
        "",
        "### Memory of a long list",
        "",
        "The highest resident memory while the window lists and draws, over the memory of the same window shown "
        "empty, per voucher line listed (its day and grand total rows included in the memory, not in the count). "
        "The connection's page cache (64 MB at most, whatever the period) is warmed by a listing before.",
        "",
        "| Figure | Per listed line | Lines | Over the empty window | Goal | Met |",
        "|---|---|---|---|---|---|",
    ]
    for figure, name, most in LIST_MEMORY_ROWS:
        kb, count = per_line.get(name, (None, None))
        growth = memory.get(name, (None, None))[1]
        met = at_most(figure, name, kb, most)
        shown = "-" if kb is None or kb < 0 else f"{kb:.2f} KB"
        counted = "-" if count is None else f"{count:,.0f}"
        grown = "-" if growth is None or growth < 0 else f"{growth:.0f} MB"
        lines.append(f"| {figure} | {shown} | {counted} | {grown} | <= {most} KB a line | {met} |")
    # The first-in-first-out valuation beside a plain read of what it reads; stock on hand recorded.
    lines += [
        "",
        "## Stock valuation and stock on hand",
        "",
        "| Figure | Ours | Compared with | Compared with is | Value | Goal | Met |",
        "|---|---|---|---|---|---|---|",
    ]
    for key, what in STOCK_QUESTIONS:
        base = f"Stock/{key}/"
        lines.append(row(f"{what}: 2025 vs 2016 on the 100,000-voucher book (2016 to 2025)", base + "y2025_100k",
                         base + "y2016_100k", "growth", "the same question of the same day in 2016"))
        lines.append(row(f"{what}, 2025: 100,000 vs 10,000 vouchers", base + "y2025_100k", base + "y2025_10k",
                         "growth", "the same question on the 10,000-voucher book (2025 alone)"))
    lines += [
        row("First-in-first-out valuation of every product, repeated (the last month's issue costs cleared before "
            "each run and written again), 100,000-voucher book", "Stock_FifoRun100k", "Stock_FifoRead100k", "ratio",
            "raw SQLite reading the movements the run reads, in its order, every cell kept as the run's recordset keeps it",
            FIFO_GOAL).replace(f">= {FIFO_GOAL} of raw", f">= {FIFO_GOAL} of the read"),
        "",
        f"Recorded: the first valuation of a copy that no run has valued, every issue's cost written, "
        f"{fmt(times.get('Stock_FifoFirstRun10k'))} on the 10,000-voucher book and "
        f"{fmt(times.get('Stock_FifoFirstRun100k'))} on the 100,000-voucher book; stock on hand of every product and depot with its value "
        f"(`IVA` joined with `PR`, `IVA_QTY` x `PR_OP0`) {fmt(times.get('Stock_OnHand10k'))} on the 10,000-voucher "
        f"book and {fmt(times.get('Stock_OnHand100k'))} on the 100,000-voucher book.",
    ]
    notes_file = os.path.join(os.path.dirname(os.path.abspath(__file__)), "RESULTS-notes.md")
    if os.path.exists(notes_file):
        with open(notes_file) as fh:
            lines += ["", fh.read().rstrip()]
    lines += ["", f"Goals missed: {len(missed)}." + ("" if not missed else " " + "; ".join(missed) + ".")]
    with open(dst, "w") as fh:
        fh.write("\n".join(lines) + "\n")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
