#!/usr/bin/env python3
"""Reads a month's calendar page back from `pdftotext -bbox` and checks each day's cell
against `month --json`: the rating's word and score, the majors' times in order (a dash when
there are none), sunrise and sunset, the best-day star, and the high and low waters (mark, time
and height, in time order; none where the JSON has no tides).

    calendar_check.py MONTH.json BBOX.html [PAGE]

A cell is found as a reader finds it: under the weekday's heading, from the day's number (the
big one) down to the next row's. Prints one line per fault; exit status 1 if any."""
import json
import re
import sys
from html import unescape

WEEKDAYS = {"Sun": "Sunday", "Mon": "Monday", "Tue": "Tuesday", "Wed": "Wednesday",
            "Thu": "Thursday", "Fri": "Friday", "Sat": "Saturday"}


def pages(path):
    text = open(path, encoding="utf-8").read()
    for page in re.findall(r"<page [^>]*>(.*?)</page>", text, re.S):
        words = []
        for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                             r'yMax="([\d.]+)">(.*?)</word>', page):
            x0, y0, x1, y1 = (float(v) for v in m.groups()[:4])
            words.append({"x0": x0, "y0": y0, "x1": x1, "y1": y1, "text": unescape(m.group(5))})
        yield words


def check(month, words):
    faults = []
    heads = {w["text"]: w for w in words if w["text"] in WEEKDAYS.values()}
    if len(heads) != 7:
        return ["the page has %d weekday headings" % len(heads)]
    centres = sorted((h["x0"] + h["x1"]) / 2 for h in heads.values())
    half = (centres[1] - centres[0]) / 2
    numbers = {}
    for day in month["days"]:
        d = int(day["date"][8:])
        head = heads[WEEKDAYS[day["weekday"]]]
        centre = (head["x0"] + head["x1"]) / 2
        column = [w for w in words if abs((w["x0"] + w["x1"]) / 2 - centre) < half and
                  w["y0"] > head["y1"]]
        big = [w for w in column if w["text"] == str(d) and w["y1"] - w["y0"] > 11]
        if len(big) != 1:
            faults.append("%s: %d day numbers found under %s" % (day["date"], len(big),
                                                                 head["text"]))
            continue
        numbers[d] = (big[0], column)
    heights = [numbers[d + 7][0]["y0"] - numbers[d][0]["y0"] for d in numbers if d + 7 in numbers]
    row = min(heights) if heights else 0
    for day in month["days"]:
        d = int(day["date"][8:])
        if d not in numbers:
            continue
        number, column = numbers[d]
        cell = sorted((w for w in column if number["y0"] - 1 <= w["y0"] < number["y0"] + row - 1),
                      key=lambda w: (round(w["y0"]), w["x0"]))
        texts = [w["text"] for w in cell]
        where = day["date"]
        rating = day["rating"]
        if rating["word"] not in texts or str(rating["score"]) not in texts:
            faults.append("%s: rating %s %d not in the cell %s" % (where, rating["word"],
                                                                 rating["score"], texts))
        majors = [e["centreClock"] for e in day["events"] if e["kind"] == "major"] or ["\u2013"]
        if "Major" not in texts:
            faults.append("%s: no Major row in %s" % (where, texts))
            continue
        major = next(w for w in cell if w["text"] == "Major")
        line = [w["text"] for w in cell if abs(w["y0"] - major["y0"]) < 1 and w is not major]
        if line != majors:
            faults.append("%s: majors %s on the page, %s in the JSON" % (where, line, majors))
        # The last "Sun" of the cell: on a Sunday the weekday is one too.
        sun = ([w for w in cell if w["text"] == "Sun"] or [None])[-1]
        sun_line = [w["text"] for w in cell if sun and abs(w["y0"] - sun["y0"]) < 1]
        for e in day["events"]:
            if e["kind"] == "sun" and e["centreClock"] not in sun_line:
                faults.append("%s: %s %s not in %s" % (where, e["event"], e["centreClock"],
                                                       sun_line))
        waters = []
        for i in range(len(texts) - 3):
            if texts[i] in ("H", "L") and re.fullmatch(r"\d\d:\d\d", texts[i + 1]):
                # Heights in feet are read back in metres.
                scale = 0.3048 if texts[i + 3] == "ft" else 1.0
                waters.append((texts[i], texts[i + 1], float(texts[i + 2]) * scale))
        tides = (day.get("tides") or {}).get("extremes", [])
        want = [("H" if e["type"] == "high" else "L", e["at"][11:16], e["height"]) for e in tides]
        # The JSON's heights are in metres to the millimetre, the page's to the centimetre (of
        # a metre or a foot).
        if len(waters) != len(want) or any(
                w[:2] != x[:2] or abs(w[2] - x[2]) > 0.0051 for w, x in zip(waters, want)):
            faults.append("%s: waters %s on the page, %s in the JSON" % (where, waters, want))
        if ("\u2605" in texts) != day["best"]:
            faults.append("%s: best is %s in the JSON, the star says otherwise" % (where,
                                                                                 day["best"]))
    return faults


def main():
    month = json.load(open(sys.argv[1], encoding="utf-8"))
    page = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    words = list(pages(sys.argv[2]))[page - 1]
    faults = check(month, words)
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
