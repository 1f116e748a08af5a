#!/usr/bin/env python3
"""Times the test cases of test programs, on the file and on the server,
in one or more build folders side by side.

    bench/tests/case_times.py [--rounds N] --builds BUILD... --tests TEST...

Each TEST is a CTest name (tst_records, tst_records_server, ...). Every run
gets the environment CTest would give it (read from `ctest --show-only`);
runs on the server get a throwaway cluster of their own
(tests/pg/pg-fixture.sh), stopped at the end also when something fails.
The builds' runs alternate, round after round, so that the machine's noise
falls on all alike. Prints, for each build and test, the wall time of the
program (median over the rounds) and the median case time (over every
function and data row, each row's median over the rounds), and for each
TEST_server beside TEST their ratio.
"""
import argparse
import json
import os
import statistics
import subprocess
import tempfile
import time
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "..", "..", "tests", "pg", "pg-fixture.sh")


def ctest_tests(build):
    listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                             capture_output=True, text=True).stdout
    tests = {}
    for test in json.loads(listing)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        tests[test["name"]] = (test["command"], properties.get("ENVIRONMENT", []),
                               properties.get("WORKING_DIRECTORY", build))
    return tests


def case_times(junit):
    """{case name: seconds} from one QtTest JUnit log."""
    times = {}
    for case in ElementTree.parse(junit).getroot().iter("testcase"):
        name = case.get("name")
        if name in ("initTestCase", "cleanupTestCase"):
            continue
        times[name] = float(case.get("time", "0"))
    return times


def run(build, name, tests, cluster, scratch):
    command, environment, directory = tests[name]
    env = dict(os.environ)
    for item in environment:
        key, _, value = item.partition("=")
        env[key] = value
    if "ROLLBOOK_TEST_PG" in env:
        env["ROLLBOOK_TEST_PG"] = cluster
    log = os.path.join(scratch, "cases.xml")
    started = time.monotonic()
    subprocess.run(command + ["-o", log + ",junitxml"], cwd=directory, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wall = time.monotonic() - started
    return wall, case_times(log)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--builds", nargs="+", required=True)
    parser.add_argument("--tests", nargs="+", required=True)
    options = parser.parse_args()
    names = options.tests
    builds = [os.path.abspath(build) for build in options.builds]
    listings = {build: ctest_tests(build) for build in builds}

    with tempfile.TemporaryDirectory() as scratch:
        cluster = os.path.join(scratch, "cluster")
        subprocess.run(["bash", FIXTURE, "start", cluster], check=True, stdout=subprocess.DEVNULL)
        try:
            walls = {}
            cases = {}
            for _ in range(options.rounds):
                for name in names:
                    for build in builds:
                        wall, times = run(build, name, listings[build], cluster, scratch)
                        walls.setdefault((build, name), []).append(wall)
                        for case, seconds in times.items():
                            cases.setdefault((build, name), {}).setdefault(case, []).append(seconds)
        finally:
            subprocess.run(["bash", FIXTURE, "stop", cluster])

    print(f"{'build':<28} {'test':<28} {'program s':>10} {'cases':>6} {'median case ms':>15}")
    medians = {}
    for build in builds:
        for name in names:
            per_case = [statistics.median(seconds) for seconds in cases.get((build, name), {}).values()]
            median_case = statistics.median(per_case) * 1000 if per_case else float("nan")
            medians[(build, name)] = median_case
            print(f"{os.path.relpath(build):<28} {name:<28} {statistics.median(walls[(build, name)]):>10.2f} "
                  f"{len(per_case):>6} {median_case:>15.2f}")
    for build in builds:
        for name in names:
            if name.endswith("_server") and (build, name[: -len("_server")]) in medians:
                file_case = medians[(build, name[: -len("_server")])]
                print(f"{os.path.relpath(build):<28} {name:<28} server / file median case: "
                      f"{medians[(build, name)] / file_case:.2f}x")


if __name__ == "__main__":
    main()
