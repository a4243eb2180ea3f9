#!/usr/bin/python3
"""Reference solunar events for a year at world places, by a method independent of ours.

The sun comes from ERFA's epv00 and the moon from its moon98 series (Debian python3-erfa),
rotated to the true equator and equinox of date (pnm06a) with Greenwich apparent sidereal time
(gst06a), on UTC with TT - UTC from ERFA's leap-second table (69.184 s from 2017 on; UT1 taken
as UTC). Every 2 minutes of the year (with margins) the script finds where the moon's local
hour angle passes 0 h (overhead) and 12 h (underfoot) and where the geocentric altitude of the
sun or moon crosses the program's horizon convention (-50' for the sun's centre; for the moon
p - 0.27249 sin p - 50'); each crossing is placed by linear interpolation within its 2 minutes
(well under a second off). For each local day of the place's zone (zoneinfo) in which a body
neither rises nor sets it notes whether the body is up or down all day.

Output, one block a place (tests/data/solunar/reference.txt):
    P name latitude longitude zone year      packed degrees*100+minutes, west positive
    E kind+seconds kind+seconds ...           kinds O U R S r s (overhead, underfoot,
                                              moonrise, moonset, sunrise, sunset); seconds
                                              after the previous event, the first after
                                              the local year's first instant
    A yday:moon,sun ...                       the days (1 = 1 January) with an all-day
                                              body: U up, D down, - neither

    /usr/bin/python3 tools/reference_solunar.py > tests/data/solunar/reference.txt
"""
import math
import sys
import warnings
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

import erfa
import numpy as np

warnings.simplefilter("ignore", erfa.ErfaWarning)

DIP = math.radians(50.0 / 60.0)
EARTH_RADIUS_AU = 6378.14 / 149597870.7
STEP = 120.0

PLACES = [
    ("Quincy", 3956, 9125, "America/Chicago", 2027),
    ("Sydney", -3352, -15112, "Australia/Sydney", 2027),
    ("Delhi", 2837, -7713, "Asia/Kolkata", 2027),
    ("Adelaide", -3456, -13836, "Australia/Adelaide", 2027),
    ("Kathmandu", 2742, -8519, "Asia/Kathmandu", 2027),
    ("Berlin", 5231, -1324, "Europe/Berlin", 2027),
    ("Anchorage", 6113, 14954, "America/Anchorage", 2027),
    ("Reykjavik", 6409, 2157, "Atlantic/Reykjavik", 2027),
    ("Rovaniemi", 6630, -2543, "Europe/Helsinki", 2027),
    ("Kiritimati", 152, 15724, "Pacific/Kiritimati", 2027),
    ("Kiritimati", 152, 15724, "Pacific/Kiritimati", 1994),
]


def packed(value):
    sign = -1 if value < 0 else 1
    a = abs(value)
    return sign * (a // 100 + (a % 100) / 60.0)


def sky(unix):
    """Apparent right ascension, declination and rise/set altitude of sun and moon."""
    jd = unix / 86400.0 + 2440587.5
    d1 = np.floor(jd) + 0.5
    d2 = jd - d1
    tai1, tai2 = erfa.utctai(d1, d2)
    tt1, tt2 = erfa.taitt(tai1, tai2)
    rotation = erfa.pnm06a(tt1, tt2)
    gst = erfa.gst06a(d1, d2, tt1, tt2)
    helio, _ = erfa.epv00(tt1, tt2)
    sun = -np.asarray(helio["p"], dtype=float)
    moon = np.asarray(erfa.moon98(tt1, tt2)["p"], dtype=float)
    out = {}
    for name, vector in (("sun", sun), ("moon", moon)):
        v = np.einsum("nij,nj->ni", rotation, vector)
        r = np.linalg.norm(v, axis=1)
        ra = np.arctan2(v[:, 1], v[:, 0])
        dec = np.arcsin(v[:, 2] / r)
        if name == "sun":
            h0 = np.full_like(r, -DIP)
        else:
            p = np.arcsin(EARTH_RADIUS_AU / r)
            h0 = p - 0.27249 * np.sin(p) - DIP
        out[name] = (ra, dec, h0)
    return gst, out


def crossings(t, f):
    """Instants where f goes through zero, linearly within each step, and the sign after."""
    s = f >= 0
    i = np.nonzero(s[1:] != s[:-1])[0]
    frac = f[i] / (f[i] - f[i + 1])
    return t[i] + frac * (t[i + 1] - t[i]), s[i + 1]


def place_events(name, lat, lon, tzname, year, grid):
    zone = ZoneInfo(tzname)
    start = datetime(year, 1, 1, tzinfo=zone).timestamp()
    end = datetime(year + 1, 1, 1, tzinfo=zone).timestamp()
    t, gst, bodies = grid
    phi = math.radians(packed(lat))
    east = -math.radians(packed(lon))
    events = []
    risesets = {}
    for body in ("moon", "sun"):
        ra, dec, h0 = bodies[body]
        ha = gst + east - ra
        if body == "moon":
            for target, kind in ((0.0, "O"), (math.pi, "U")):
                d = np.angle(np.exp(1j * (ha - target)))
                s = d >= 0
                i = np.nonzero((~s[:-1]) & s[1:] & (d[1:] - d[:-1] < math.pi))[0]
                frac = -d[i] / (d[i + 1] - d[i])
                for x in t[i] + frac * STEP:
                    events.append((x, kind))
        alt = np.arcsin(np.sin(phi) * np.sin(dec) + np.cos(phi) * np.cos(dec) * np.cos(ha))
        f = alt - h0
        at, up = crossings(t, f)
        rise, sett = ("R", "S") if body == "moon" else ("r", "s")
        for x, u in zip(at, up):
            events.append((x, rise if u else sett))
        risesets[body] = (at, f)
    events = sorted(e for e in events if start <= e[0] < end)

    allday = []
    day = datetime(year, 1, 1)
    yday = 1
    while day.year == year:
        a = datetime(day.year, day.month, day.day, tzinfo=zone).timestamp()
        nxt = day + timedelta(days=1)
        b = datetime(nxt.year, nxt.month, nxt.day, tzinfo=zone).timestamp()
        flags = []
        for body in ("moon", "sun"):
            at, f = risesets[body]
            if np.any((at >= a) & (at < b)):
                flags.append("-")
            else:
                k = int(round((a - t[0]) / STEP))
                flags.append("U" if f[k] >= 0 else "D")
        if flags != ["-", "-"]:
            allday.append(f"{yday}:{flags[0]},{flags[1]}")
        day = nxt
        yday += 1

    lines = [f"P {name} {lat} {lon} {tzname} {year}"]
    previous = start
    cells = []
    for x, kind in events:
        seconds = int(round(x))
        cells.append(f"{kind}{seconds - int(round(previous))}")
        previous = seconds
    lines.append("E " + " ".join(cells))
    lines.append("A " + " ".join(allday))
    return lines


def main():
    print("# Solunar reference events, made by tools/reference_solunar.py (see its header).")
    grids = {}
    for name, lat, lon, tzname, year in PLACES:
        if year not in grids:
            t0 = datetime(year, 1, 1, tzinfo=timezone.utc).timestamp() - 3 * 86400
            t1 = datetime(year + 1, 1, 1, tzinfo=timezone.utc).timestamp() + 3 * 86400
            t = np.arange(t0, t1, STEP)
            gst, bodies = sky(t)
            grids[year] = (t, gst, bodies)
        for line in place_events(name, lat, lon, tzname, year, grids[year]):
            print(line)
        sys.stdout.flush()


if __name__ == "__main__":
    main()
