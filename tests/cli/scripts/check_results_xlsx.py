#!/usr/bin/env python3
"""Builds a project from a survey CSV with wattmere-cli, exports it twice into one workbook
and reads the workbook back: the sheets, real numbers, the frozen header, the filter and
totals that add up the systems, a rate quoted to four decimals shown with them, the cash
flow's totals and the project's values as typed."""
import math
import os
import subprocess
import sys
import tempfile

import openpyxl


def run(cli, *args, env):
    result = subprocess.run([cli, *args, "--defaults"], env=env, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{args[0]} failed: {result.stderr}")


def main():
    cli = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=os.path.join(folder, "config"))
        survey = os.path.join(folder, "survey.csv")
        with open(survey, "w", encoding="utf-8") as f:
            f.write("Name,Type,Flow Control,Power,Efficiency,Drive Cost,Cost per kWh\n")
            for i in range(40):
                kind = ("Fan", "Outlet Damper") if i % 2 == 0 else ("Pump", "Throttling Valve")
                f.write(f"S{i},{kind[0]},{kind[1]},{10 + i},92,{2000 + 100 * i},0.08734\n")
        project = os.path.join(folder, "site.KTRProj")
        run(cli, "import", survey, "-o", project, env=env)
        workbook_path = os.path.join(folder, "results.xlsx")
        run(cli, "export", project, project, "-o", workbook_path, env=env)

        book = openpyxl.load_workbook(workbook_path)
        assert book.sheetnames == ["Systems", "Cash Flow", "Project"], book.sheetnames
        sheet = book["Systems"]
        header = [c.value for c in sheet[1]]
        # Several projects: each row names its currency and CO2 unit before the inputs.
        assert header[:4] == ["Project", "Currency", "CO2 Unit", "APP"], header[:4]
        assert sheet.freeze_panes == "A2", sheet.freeze_panes
        assert sheet.auto_filter.ref, "no autofilter"
        saved = header.index("Annual Energy Saved (kWh)")
        rows = [[c.value for c in row] for row in sheet.iter_rows(min_row=2)]
        assert len(rows) == 2 * 41, len(rows)
        systems = [r for r in rows[:41] if r[3] != "Total"]
        total = rows[40]
        assert total[3] == "Total", total[:4]
        assert all(r[1] == "$" and r[2] == "Lbs" for r in rows), rows[0][:3]
        assert all(isinstance(r[saved], float) or isinstance(r[saved], int) for r in systems)
        assert math.isclose(sum(r[saved] for r in systems), total[saved], rel_tol=1e-9)
        rate = header.index("URT")
        assert all(math.isclose(r[rate], 0.0873, rel_tol=1e-12) for r in systems), systems[0][rate]
        assert sheet.cell(row=2, column=rate + 1).number_format == "0.0000"
        assert book["Cash Flow"].max_row > 40 * 6
        # One meaning per column: "Total" is years 1 to 5 on every row; the life-cycle
        # total ends the row under its own heading.
        flows = book["Cash Flow"]
        heads = [c.value for c in flows[1]]
        at = heads.index("Year 1")
        assert heads[at:at + 6] == ["Year 1", "Year 2", "Year 3", "Year 4", "Year 5", "Total"], heads
        assert heads[-1] == "Life-Cycle Total", heads
        item = heads.index("Item")
        life = [[c.value for c in r] for r in flows.iter_rows(min_row=2)
                if r[item].value == "Life-Cycle Cash Flow"]
        assert len(life) == 2 * 41, len(life)
        for r in life:
            assert math.isclose(sum(r[at:at + 5]), r[at + 5], rel_tol=1e-9, abs_tol=1e-6), r
            years = [v for v in r[at + 6:-1] if v is not None]
            assert math.isclose(sum(r[at:at + 5]) + sum(years), r[-1], rel_tol=1e-9, abs_tol=1e-6), r
        # The rate as typed, not its single-precision neighbour; no lone space.
        project = {r[0].value: r[1] for r in book["Project"].iter_rows() if r[0].value}
        rate = project["Cost per kWh"].value
        assert rate == round(rate, 4), rate
        assert project["Telephone"].value in (None, ""), repr(project["Telephone"].value)
        assert any(r[0].value == "Utility Name" for r in book["Project"].iter_rows())
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
