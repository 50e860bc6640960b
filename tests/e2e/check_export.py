#!/usr/bin/env python3
"""The runner's `export` read back by Python's csv module equals the table's labels, in both
locales, for a linear and a degressive plan: a byte-order mark, the asset on the first line, the
French column titles, then one line per filled row (the degressive rate columns beside it), ';'
between fields with the ',' separator and ',' with the '.' one.

usage: check_export.py RUNNER"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

RUNNER = sys.argv[1]
GRID = ["date", "vo", "Taux", "amo", "cumamo", "vna"]
RATES = ["textDegressif", "textConstant", "textARetenir"]
# (form fields, the button): 5 years, a rate of 15 % (a short last year), a plan longer than the
# grid, and a big VO whose figures use the exponent form.
PLANS = [
    ({"inputTextna": "5", "inputTextdaj": "15", "inputTextdam": "3", "inputTextdaa": "19",
      "inputTextvo": "700"}, "PageLoad.Verification"),
    ({"inputTextna": "5", "inputTextdaj": "15", "inputTextdam": "3", "inputTextdaa": "19",
      "inputTextvo": "700"}, "PageLoad.Verification2"),
    ({"inputTexttaux": "15", "inputTextdaj": "25", "inputTextdam": "12", "inputTextdaa": "19",
      "inputTextvo": "50000000"}, "PageLoad.Verification"),
    ({"inputTexttaux": "5", "inputTextdaj": "21", "inputTextdam": "3", "inputTextdaa": "19",
      "inputTextvo": "12345"}, "PageLoad.Verification2"),
]


def main():
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for number, (fields, button) in enumerate(PLANS):
            for separator in ".,":
                path = os.path.join(folder, "plan%d%s.csv" % (number, "p" if separator == "." else "c"))
                script = "locale %s\nopen Formulaire\n" % separator
                script += "".join("type %s %s\n" % item for item in fields.items())
                script += "press %s\nexport %s\ndump\n" % (button, path)
                run = subprocess.run([RUNNER], input=script.encode(), capture_output=True)
                what = "%s %s in locale %s" % (button, fields, separator)
                if run.returncode != 0:
                    failures.append("%s: status %d, %s" % (what, run.returncode, run.stderr.decode()))
                    continue
                labels = json.loads(run.stdout.decode().splitlines()[-1])["labels"]
                data = open(path, "rb").read()
                if not data.startswith(b"\xef\xbb\xbf"):
                    failures.append("%s: no byte-order mark" % what)
                delimiter = ";" if separator == "," else ","
                rows = list(csv.reader(io.StringIO(data.decode("utf-8-sig"), newline=""),
                                       delimiter=delimiter))
                degressive = button.endswith("2")
                expected = [[("Amortissement dégressif" if degressive else "Amortissement linéaire"),
                             ("Durée : 5 ans" if "inputTextna" in fields
                              else "Taux : %s %%" % fields["inputTexttaux"]),
                             "Acquisition : %02d/%02d/%s" % (int(fields["inputTextdaj"]),
                                                             int(fields["inputTextdam"]),
                                                             fields["inputTextdaa"]),
                             "VO : %s" % fields["inputTextvo"]],
                            ["Période", "VO", "Taux", "Annuité", "Cumul", "VNA"]
                            + (["Taux linéaire restant", "Taux dégressif", "Taux retenu"]
                               if degressive else [])]
                for r in range(1, 12):
                    if labels["date%d" % r] == "":
                        continue
                    row = [labels["%s%d" % (column, r)] for column in GRID]
                    if degressive:
                        row += [labels["%s[%d]" % (column, r - 1)] for column in RATES]
                    expected.append(row)
                if rows != expected:
                    failures.append("%s:\n  read   %r\n  labels %r" % (what, rows, expected))
    for failure in failures:
        print(failure)
    print("%d export(s) checked, %d failure(s)" % (len(PLANS) * 2, len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
