/* The lean reference of posting: the least that storing a confirmed 20-line sales voucher can
 * cost in one SQLite file on this disk. The same 42 rows as the program's posting (a head, 20
 * lines, 20 stock rows and the cash entry), drawn the same way (a customer at random, four in
 * five products from the customer's own set of the generated book, a depot at random for each
 * line), go into four plain tables with three secondary indexes (a customer's vouchers by date,
 * a product's lines, a product's stock rows by depot) through the sqlite3 C API: write-ahead
 * log, synchronous=FULL, a 64 MB page cache, statements prepared once, one transaction a voucher.
 * The file holds 100,000 vouchers of 15 lines before, like the larger generated book, made
 * once (in entry order, the indexes filled as they are by use) and kept beside the generated
 * books; each run posts into a fresh copy of it.
 *
 *   bench_lean_posting FOLDER OUT.json [REPETITIONS] [VOUCHERS]
 *
 * Writes the median time per voucher and the pages written per voucher (SQLite's count of the
 * connection's page writes) in the JSON form of the benchmark library, as "PostVoucher_Lean". */
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

enum { LINES = 20, DEPOTS = 5, CUSTOMERS = 2000, PRODUCTS = 10000, BASKET = 40, BEFORE = 100000, BEFORE_LINES = 15 };

static sqlite3* db;
static unsigned long long state = 88172645463325252ULL;

static unsigned pick(unsigned n)
{
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return (unsigned)(state % n);
}

static void fail(const char* what)
{
    fprintf(stderr, "%s: %s\n", what, db ? sqlite3_errmsg(db) : "no database");
    exit(1);
}

static void exec(const char* sql)
{
    if (sqlite3_exec(db, sql, NULL, NULL, NULL) != SQLITE_OK)
        fail(sql);
}

static sqlite3_stmt* prepare(const char* sql)
{
    sqlite3_stmt* st = NULL;
    if (sqlite3_prepare_v2(db, sql, -1, &st, NULL) != SQLITE_OK)
        fail(sql);
    return st;
}

static void step(sqlite3_stmt* st)
{
    if (sqlite3_step(st) != SQLITE_DONE)
        fail("step");
    sqlite3_reset(st);
}

static void text(sqlite3_stmt* st, int i, const char* v)
{
    sqlite3_bind_text(st, i, v, -1, SQLITE_TRANSIENT);
}

/* The codes of the generated book: customer i (the first five are the depots), product i and
 * product k of customer i's own set. */
static void customerCode(int i, char* out) { sprintf(out, "%d", 1001 + i); }
static void productCode(int i, char* out) { sprintf(out, "%d", 10000000 + i); }
static int basketProduct(int customer, int k)
{
    return (int)(((long long)customer * 7919 + (long long)k * 104729) % PRODUCTS);
}

static sqlite3_stmt *head, *line, *stock, *entry;

static void prepareAll(void)
{
    head = prepare("INSERT INTO head (voucher, kind, date, customer, amount, tax, total, cash, user) "
                   "VALUES (?, '13', ?, ?, 40000, 4000, 44000, 44000, 'ADM')");
    line = prepare("INSERT INTO line (head, no, product, depot, qty, price, amount, tax) "
                   "VALUES (?, ?, ?, ?, 2, 1000, 2000, 200)");
    stock = prepare("INSERT INTO stock (head, no, date, product, depot, customer, qty_in, qty_out, price, amount) "
                    "VALUES (?, ?, ?, ?, ?, ?, 0, 2, 1000, 2000)");
    entry = prepare("INSERT INTO entry (head, date, customer, account, amount) VALUES (?, ?, ?, '111010', 44000)");
}

/* One voucher of `lines` lines in the transaction that is open. */
static void voucher(long long n, const char* date, int lines)
{
    char id[32], cust[16], product[16], depot[16];
    const int customer = DEPOTS + (int)pick(CUSTOMERS - DEPOTS);
    customerCode(customer, cust);
    sprintf(id, "L%010lld", n);
    text(head, 1, id);
    text(head, 2, date);
    text(head, 3, cust);
    step(head);
    const sqlite3_int64 h = sqlite3_last_insert_rowid(db);
    for (int i = 1; i <= lines; ++i) {
        productCode(pick(5) != 0 ? basketProduct(customer, (int)pick(BASKET)) : (int)pick(PRODUCTS), product);
        customerCode((int)pick(DEPOTS), depot);
        sqlite3_bind_int64(line, 1, h);
        sqlite3_bind_int(line, 2, i);
        text(line, 3, product);
        text(line, 4, depot);
        step(line);
        sqlite3_bind_int64(stock, 1, h);
        sqlite3_bind_int(stock, 2, i);
        text(stock, 3, date);
        text(stock, 4, product);
        text(stock, 5, depot);
        text(stock, 6, cust);
        step(stock);
    }
    sqlite3_bind_int64(entry, 1, h);
    text(entry, 2, date);
    text(entry, 3, cust);
    step(entry);
}

static void openFile(const char* file)
{
    if (sqlite3_open(file, &db) != SQLITE_OK)
        fail(file);
}

/* The file with the vouchers before, made aside and moved into place. */
static void make(const char* file)
{
    char building[4200];
    snprintf(building, sizeof building, "%s.building", file);
    remove(building);
    openFile(building);
    exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-262144;"
         "CREATE TABLE head (id INTEGER PRIMARY KEY, voucher TEXT, kind TEXT, date TEXT, customer TEXT, "
         "amount REAL, tax REAL, total REAL, cash REAL, user TEXT);"
         "CREATE TABLE line (id INTEGER PRIMARY KEY, head INTEGER, no INTEGER, product TEXT, depot TEXT, "
         "qty REAL, price REAL, amount REAL, tax REAL);"
         "CREATE TABLE stock (id INTEGER PRIMARY KEY, head INTEGER, no INTEGER, date TEXT, product TEXT, "
         "depot TEXT, customer TEXT, qty_in REAL, qty_out REAL, price REAL, amount REAL);"
         "CREATE TABLE entry (id INTEGER PRIMARY KEY, head INTEGER, date TEXT, customer TEXT, account TEXT, "
         "amount REAL);"
         "CREATE INDEX ix_head_customer ON head (customer, date);"
         "CREATE INDEX ix_line_product ON line (product);"
         "CREATE INDEX ix_stock_product ON stock (product, depot);"
         "BEGIN");
    prepareAll();
    for (long long n = 1; n <= BEFORE; ++n) {
        char date[16];
        /* Ten years of 10,000 vouchers, in date order. */
        const long long day = (n - 1) * 3650 / BEFORE;
        sprintf(date, "%04lld-%02lld-%02lld", 2016 + day / 365, 1 + day % 365 / 31 % 12, 1 + day % 28);
        voucher(n, date, 1 + (int)pick(2 * BEFORE_LINES - 1));
    }
    exec("COMMIT; PRAGMA journal_mode=WAL");
    sqlite3_finalize(head);
    sqlite3_finalize(line);
    sqlite3_finalize(stock);
    sqlite3_finalize(entry);
    sqlite3_close(db);
    db = NULL;
    if (rename(building, file) != 0)
        fail("rename");
}

static void copy(const char* from, const char* to)
{
    FILE* in = fopen(from, "rb");
    FILE* out = fopen(to, "wb");
    if (!in || !out)
        fail("copy");
    static char buffer[1 << 20];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
        if (fwrite(buffer, 1, n, out) != n)
            fail("copy");
    fclose(in);
    if (fclose(out) != 0)
        fail("copy");
}

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static int byValue(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s FOLDER OUT.json [REPETITIONS] [VOUCHERS]\n", argv[0]);
        return 2;
    }
    const int repetitions = argc > 3 ? atoi(argv[3]) : 3;
    const int vouchers = argc > 4 ? atoi(argv[4]) : 500;
    if (repetitions < 1 || repetitions > 100 || vouchers < 1)
        return 2;
    char kept[4096], work[4096];
    snprintf(kept, sizeof kept, "%s/lean-posting-v1.db", argv[1]);
    snprintf(work, sizeof work, "%s/lean-posting-run.db", argv[1]);
    struct stat st;
    if (stat(kept, &st) != 0)
        make(kept);
    copy(kept, work);
    sync(); /* the copy reaches the disk before anything is timed, as the program's books do */
    openFile(work);
    exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA cache_size=-65536");
    prepareAll();

    double times[100], pages[100];
    long long n = BEFORE;
    for (int r = 0; r < repetitions; ++r) {
        int written = 0, highest = 0;
        sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 0);
        const int before = written;
        const double start = now();
        for (int v = 0; v < vouchers; ++v) {
            exec("BEGIN IMMEDIATE");
            voucher(++n, "2026-12-12", LINES);
            exec("COMMIT");
        }
        times[r] = (now() - start) / vouchers * 1e6;
        sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_WRITE, &written, &highest, 0);
        pages[r] = (double)(written - before) / vouchers;
    }
    sqlite3_finalize(head);
    sqlite3_finalize(line);
    sqlite3_finalize(stock);
    sqlite3_finalize(entry);
    sqlite3_close(db);
    remove(work);

    FILE* out = fopen(argv[2], "w");
    if (!out)
        fail(argv[2]);
    fprintf(out, "{\n  \"context\": {\"executable\": \"%s\"},\n  \"benchmarks\": [\n", argv[0]);
    for (int r = 0; r < repetitions; ++r)
        fprintf(out,
                "    {\"name\": \"PostVoucher_Lean\", \"run_name\": \"PostVoucher_Lean\", \"run_type\": \"iteration\", "
                "\"repetition_index\": %d, \"iterations\": %d, \"real_time\": %.3f, \"time_unit\": \"us\", "
                "\"pages\": %.2f},\n",
                r, vouchers, times[r], pages[r]);
    qsort(times, (size_t)repetitions, sizeof times[0], byValue);
    qsort(pages, (size_t)repetitions, sizeof pages[0], byValue);
    fprintf(out,
            "    {\"name\": \"PostVoucher_Lean_median\", \"run_name\": \"PostVoucher_Lean\", \"run_type\": \"aggregate\", "
            "\"aggregate_name\": \"median\", \"iterations\": %d, \"real_time\": %.3f, \"time_unit\": \"us\", "
            "\"pages\": %.2f}\n  ]\n}\n",
            repetitions, times[repetitions / 2], pages[repetitions / 2]);
    if (fclose(out) != 0)
        fail(argv[2]);
    printf("PostVoucher_Lean: %.1f us, %.1f pages per voucher (median of %d)\n", times[repetitions / 2],
           pages[repetitions / 2], repetitions);
    return 0;
}
