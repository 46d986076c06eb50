#!/usr/bin/env python3
"""Turns the JSON of the benchmark programs into bench/RESULTS.md.

Benchmarks come in pairs named <Figure>_<Ours> and <Figure>_<Baseline>; the
pairs and their goals are listed below. The ratio is baseline time / our time
(1.0 = as fast as the baseline, 0.5 = half its speed)."""
import datetime
import glob
import json
import os
import sys

PAIRS = [
    # (figure, ours, baseline, what, goal text, goal ratio or None)
    ("PUT_DATA of a 20-statement voucher", "PutData_VornDBPro", "PutData_RawSqlite",
     "raw SQLite prepared inserts of the same rows in one transaction", ">= 0.5 of raw", 0.5),
    ("GET_DATA of 100,000 rows", "GetData_VornDBPro", "GetData_RawSqlite",
     "raw sqlite3_step loop", ">= 0.5 of raw", 0.5),
    ("CT_BALANCE_AT, 100,000-voucher book", "CtBalance_Indexed100k", "CtBalance_NoIndex100k",
     "the same sum over a copy without indexes", "faster than without indexes", 1.0),
    ("CT_BALANCE_AT, 10,000 vs 100,000 vouchers", "CtBalance_Indexed100k", "CtBalance_Indexed10k",
     "the same call on the 10,000-voucher book", "near 1 (cost does not grow with other customers' vouchers)", None),
    ("Posting a confirmed 20-line sales voucher (PE_INS), 100,000-voucher book", "PostVoucher_PE_INS100k",
     "PostVoucher_Raw100k", "raw SQLite prepared statements writing the same rows in one transaction",
     ">= 0.5 of raw", 0.5),
    ("PE_INS, 10,000 vs 100,000 vouchers", "PostVoucher_PE_INS100k", "PostVoucher_PE_INS10k",
     "the same posting on the 10,000-voucher book", "near 1 (posting cost does not grow with the book)", None),
    ("GET_PRICE, 10,000 vs 100,000 vouchers", "Lookup_GetPrice100k", "Lookup_GetPrice10k",
     "the same call on the 10,000-voucher book", "near 1 (indexed: does not grow with the book)", None),
    ("Product text-box search, 10,000 vs 100,000 vouchers", "Lookup_ProductSearch100k", "Lookup_ProductSearch10k",
     "the same search on the 10,000-voucher book", "near 1 (reads the products only)", None),
    ("Product upload of 10,000 rows (checks and writes), automatic codes", "Masters_UploadProducts10k",
     "Masters_RawInsert10k", "raw prepared inserts of the same 17 columns in one transaction, nothing checked",
     ">= 0.3 of raw", 0.3),
    ("Start-up to the main window, 100,000-voucher book", "Startup_100k", "Startup_Empty",
     "start-up on a new company database", "near 1 (loaders do not scan the business tables)", None),
]


def main():
    src, dst = sys.argv[1], sys.argv[2]
    times = {}
    for f in glob.glob(os.path.join(src, "*.json")):
        with open(f) as fh:
            data = json.load(fh)
        for b in data.get("benchmarks", []):
            if b.get("run_type", "iteration") != "iteration":
                continue
            unit = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[b.get("time_unit", "ns")]
            times[b["name"].split("/")[0]] = b["real_time"] * unit
    lines = [
        "# Benchmark results",
        "",
        f"Run on {datetime.date.today().isoformat()}, {os.cpu_count()} cores. "
        "Ratio = baseline time / our time, both measured in the same run.",
        "",
        "| Figure | Ours | Baseline | Baseline is | Ratio | Goal | Met |",
        "|---|---|---|---|---|---|---|",
    ]
    for figure, ours, base, what, goal, goal_ratio in PAIRS:
        if ours not in times or base not in times:
            continue
        r = times[base] / times[ours]
        met = "" if goal_ratio is None else ("yes" if r >= goal_ratio else "NO")
        lines.append(f"| {figure} | {times[ours]*1e3:.3f} ms | {times[base]*1e3:.3f} ms | {what} | {r:.2f} | {goal} | {met} |")
    lines += [
        "",
        "Notes:",
        "- The books come from `halvane-gendata` (bench/DataGenerator.cpp): customers, products, "
        "vouchers of 1-30 lines over four years, stock rows of the confirmed ones, settlements.",
        "- The 10,000-voucher book of the CT_BALANCE_AT comparison has a tenth of the customers "
        "(200 against 2,000), so a customer has about fifty vouchers in both books and only the "
        "vouchers of the other customers differ.",
        "- Start-up is measured from opening the database to the main window shown (settings, grid "
        "columns, contract prices, own company, schema upgrade, option values); the password hash of "
        "the log-in is left out, as it costs the same on every book.",
    ]
    with open(dst, "w") as fh:
        fh.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
