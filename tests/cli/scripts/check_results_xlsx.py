#!/usr/bin/env python3
"""Builds a project from a survey CSV with wattmere-cli, exports it twice into one workbook
and reads the workbook back: the sheets, real numbers, the frozen header, the filter and
totals that add up the systems, and a rate quoted to four decimals shown with them."""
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
        assert any(r[0].value == "Utility Name" for r in book["Project"].iter_rows())
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
