#!/usr/bin/python3
"""Reference rise and set times for the almanac's tests, by a method independent of ours.

The sun comes from the IAU 2000/2006 Earth ephemeris routine epv00 and the moon from the
moon98 series of the ERFA library (Debian python3-erfa), rotated to the true equator and
equinox of date (pnm06a) with Greenwich apparent sidereal time (gst06a), on UTC with the leap
seconds of TT - UTC (69.184 s from 2017 on); UT1 is taken as UTC (they differ by under 0.9 s). An event is the instant the geocentric altitude
crosses the program's horizon convention: -50' for the sun's centre, and for the moon
p - 0.27249 sin p - 50' (its semi-diameter added to and its parallax taken from the sun's
depression). Crossings are found on a 2-minute grid over the local day and refined by
bisection to a second.

    /usr/bin/python3 tools/reference_almanac.py   # prints the table of tests/astro
    /usr/bin/python3 tools/reference_almanac.py --zone-days   # that of tests/chart
"""
import math
import sys
import warnings
from datetime import datetime, timedelta, timezone
from zoneinfo import ZoneInfo

import erfa
import numpy as np

# The leap-second table ends before 2027; TT - UTC stays 69.184 s, which is all it can be.
warnings.simplefilter("ignore", erfa.ErfaWarning)

DIP = math.radians(50.0 / 60.0)
EARTH_RADIUS_AU = 6378.14 / 149597870.7


def times(utc):
    jd = utc.timestamp() / 86400.0 + 2440587.5
    d1, d2 = math.floor(jd) + 0.5, jd - math.floor(jd) - 0.5
    tai1, tai2 = erfa.utctai(d1, d2)
    tt1, tt2 = erfa.taitt(tai1, tai2)
    return (d1, d2), (tt1, tt2)


def altitude_above_event(body, utc, lat, east):
    (u1, u2), (t1, t2) = times(utc)
    if body == "sun":
        heliocentric, _ = erfa.epv00(t1, t2)
        vector = -np.asarray(heliocentric['p'], dtype=float)
        h0 = -DIP
    else:
        vector = np.asarray(erfa.moon98(t1, t2)['p'], dtype=float)
        p = math.asin(EARTH_RADIUS_AU / np.linalg.norm(vector))
        h0 = p - 0.27249 * math.sin(p) - DIP
    v = erfa.pnm06a(t1, t2) @ vector
    ra = math.atan2(v[1], v[0])
    dec = math.asin(v[2] / np.linalg.norm(v))
    ha = erfa.gst06a(u1, u2, t1, t2) + east - ra
    alt = math.asin(math.sin(lat) * math.sin(dec) + math.cos(lat) * math.cos(dec) * math.cos(ha))
    return alt - h0


def events(body, day, zone, lat, east):
    start = datetime(day.year, day.month, day.day, tzinfo=zone)
    end = start + timedelta(days=1)
    step = timedelta(minutes=2)
    found = {}
    t = start
    f = altitude_above_event(body, t.astimezone(timezone.utc), lat, east)
    while t < end:
        u = min(t + step, end)
        g = altitude_above_event(body, u.astimezone(timezone.utc), lat, east)
        if (f < 0) != (g < 0):
            kind = "rise" if f < 0 else "set"
            a, b = t, u
            while (b - a).total_seconds() > 1:
                m = a + (b - a) / 2
                h = altitude_above_event(body, m.astimezone(timezone.utc), lat, east)
                if (h < 0) == (f < 0):
                    a = m
                else:
                    b = m
            local = (a + (b - a) / 2).astimezone(zone)
            found.setdefault(kind, local.hour + local.minute / 60 + local.second / 3600)
        t, f = u, g
    return found


def packed(degrees_minutes):
    sign = -1 if degrees_minutes < 0 else 1
    a = abs(degrees_minutes)
    return sign * (a // 100 + (a % 100) / 60.0)


PLACES = [
    ("Quincy", 3956, 9125, 6, "America/Chicago"),
    ("Berlin", 5231, -1324, -1, "Europe/Berlin"),
    ("Sydney", -3352, -15112, -10, "Australia/Sydney"),
]
DATES = ["2027-01-15", "2027-03-20", "2027-06-21", "2027-09-22", "2027-12-21"]

# Days of a change of the clock, zones of half and quarter hours, and a zone's history: the
# table of tests/chart/almanac_clock_test.cpp (with --zone-days). Zones in minutes.
ZONE_DAYS = [
    ("Quincy", 3956, 9125, 360, "America/Chicago", "2027-03-14"),
    ("Quincy", 3956, 9125, 360, "America/Chicago", "2027-11-07"),
    ("Berlin", 5231, -1324, -60, "Europe/Berlin", "2027-03-28"),
    ("Berlin", 5231, -1324, -60, "Europe/Berlin", "2027-10-31"),
    ("Sydney", -3352, -15112, -600, "Australia/Sydney", "2027-04-04"),
    ("Sydney", -3352, -15112, -600, "Australia/Sydney", "2027-10-03"),
    ("Adelaide", -3455, -13836, -570, "Australia/Adelaide", "2027-04-04"),
    ("Delhi", 2836, -7712, -330, "Asia/Kolkata", "2027-06-21"),
    ("Kathmandu", 2743, -8519, -345, "Asia/Kathmandu", "2027-06-21"),
    ("Kiritimati", 152, 15723, 600, "Pacific/Kiritimati", "1994-06-01"),
]


def row(name, lat, lon, zone, tz, iso):
    day = datetime.strptime(iso, "%Y-%m-%d")
    phi = math.radians(packed(lat))
    east = -math.radians(packed(lon))
    sun = events("sun", day, ZoneInfo(tz), phi, east)
    moon = events("moon", day, ZoneInfo(tz), phi, east)
    cells = [sun.get("rise"), sun.get("set"), moon.get("rise"), moon.get("set")]
    return ", ".join("kNone" if c is None else f"{c:.4f}" for c in cells)


if "--zone-days" in sys.argv:
    for name, lat, lon, zone, tz, iso in ZONE_DAYS:
        y, m, d = iso.split("-")
        print(f'{{"{name}", {lat}, {lon}, {zone}, "{tz}", {int(y)}, {int(m)}, {int(d)}, '
              f'{row(name, lat, lon, zone, tz, iso)}}},')
    sys.exit(0)

for name, lat, lon, zone, tz in PLACES:
    for iso in DATES:
        day = datetime.strptime(iso, "%Y-%m-%d")
        print(f'{{"{name}", {lat}, {lon}, {zone}, "{tz}", {day.month}, {day.day}, '
              f'{row(name, lat, lon, zone, tz, iso)}}},')
