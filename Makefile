# Quick start: `make run` and `make test`. Both install what is missing first: `make run` only
# what building and running the program needs, `make test` also the tools of the tests.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
PACKAGE_BUILD ?= build-package
# How long `make fuzz` runs each fuzz target, and how long `make test` does.
FUZZ_SECONDS ?= 60
FUZZ_SMOKE_SECONDS ?= 8
# How many end-to-end scripts run at once: they mostly wait on the program, so more than the
# cores.
E2E_JOBS ?= 4
# The tests' tree is optimised as the program is; line tables are all the debug information its
# backtraces need, at a fraction of the full information's compile time.
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
# The sanitizer tree is built with Clang and the others with GCC, so every `make test` shows
# that both compilers build the tree without a warning.
ASAN_CXX ?= clang++-14
# The build's forecast year (make run FORECAST_YEAR=2027), given on every configure so that a
# later plain make run or make test is 1994 again instead of keeping a cached year.
FORECAST_YEAR ?= 1994
# A build directory that make run (or install, package) creates: optimised as the tests' build
# (-O2) but without debug information, and with the common headers precompiled, so that the
# first screen comes soon.
RUN_CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
                   -DFINNOWCAST_PCH=ON
# Where `make install` puts the program; DESTDIR, when given, is put in front of it.
PREFIX ?= /usr/local
DESTDIR ?=

# Debian packages that building and running the program need.
RUN_PACKAGES := build-essential cmake pkg-config libpng-dev zlib1g-dev libncurses-dev libical-dev libcctz-dev \
                tzdata libcairo2-dev libpango1.0-dev fonts-dejavu-core
# What the tests, benchmarks, formatting, fuzzing, the X tests and the package checks add.
TEST_PACKAGES := $(RUN_PACKAGES) libgtest-dev libgmock-dev googletest libbenchmark-dev tmux \
                 libsixel-bin clang-format clang libclang-rt-14-dev xvfb xterm xdotool x11-apps \
                 imagemagick fonts-dejavu-core kitty groff lintian dpkg-dev file python3 hyperfine \
                 nodejs poppler-utils libxml2-utils python3-erfa
# The tests are built, and every warning is an error, only where the tests run.
TEST_FLAGS := -DFINNOWCAST_TESTS=ON -DFINNOWCAST_WERROR=ON -DFINNOWCAST_PCH=OFF
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps test-deps build test-build run test unit sanitizer-tree asan e2e fuzz fuzz-build fuzz-smoke bench \
        format install uninstall package clean

# install_missing PACKAGES: apt-get installs those of PACKAGES that are not installed yet.
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi
endef

deps:
	$(call install_missing,$(RUN_PACKAGES))

# Also the independent tide predictor the tide tests compare with, as its lock file pins it (npm
# comes with the machine's nodejs package).
test-deps:
	$(call install_missing,$(TEST_PACKAGES))
	cd tools/tide-data && npm ci --no-audit --no-fund --loglevel=error

# The program alone. An existing build directory keeps its settings (after make test: the
# tests' build, which then needs no new compiling).
build: deps
	@[ -f $(BUILD)/CMakeCache.txt ] || cmake -S . -B $(BUILD) $(RUN_CMAKE_FLAGS)
	@cmake -S . -B $(BUILD) -DFORECAST_YEAR=$(FORECAST_YEAR) > /dev/null
	cmake --build $(BUILD) -j $(JOBS) --target finnowcast

# The program, the tests and the tools beside them.
test-build: test-deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS) $(TEST_FLAGS) -DFORECAST_YEAR=$(FORECAST_YEAR)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/finnowcast

unit: test-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

# A tree set up with another compiler is set up afresh: CMake would drop the other options
# when it resets the cache itself.
# One Clang tree for the unit tests under AddressSanitizer and UndefinedBehaviorSanitizer and for
# the fuzz targets: the fuzzers' coverage instrumentation does not change what the tests check,
# and the libraries are compiled once for both. A tree set up with another compiler is set up
# afresh: CMake would drop the other options when it resets the cache itself.
sanitizer-tree: test-deps
	@cxx=$$(command -v $(ASAN_CXX)) || { echo "$(ASAN_CXX) is not installed"; exit 1; }; \
	if [ -f $(ASAN_BUILD)/CMakeCache.txt ] && \
	    ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$$cxx" $(ASAN_BUILD)/CMakeCache.txt; then \
	  echo "$(ASAN_BUILD) was set up with another compiler: starting it afresh"; rm -rf $(ASAN_BUILD); \
	fi; \
	set -x; cmake -S . -B $(ASAN_BUILD) -DCMAKE_CXX_COMPILER=$$cxx -DCMAKE_BUILD_TYPE=Debug \
	  "-DCMAKE_CXX_FLAGS_DEBUG=-O0 -g1" -DFINNOWCAST_FUZZ=ON -DFINNOWCAST_E2E=OFF $(TEST_FLAGS)

asan: sanitizer-tree
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

e2e: test-build
	cd $(BUILD) && ctest --output-on-failure -j $(E2E_JOBS) -L e2e

# The libFuzzer targets, in the sanitizer tree.
fuzz-build: sanitizer-tree
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target fuzz_targets

fuzz: fuzz-build
	fuzz/run.sh $(ASAN_BUILD) $(FUZZ_SECONDS)

# The smoke run of make test explores from a fixed seed; make fuzz from a new one each time.
fuzz-smoke: fuzz-build
	FUZZ_SEED=1 fuzz/run.sh $(ASAN_BUILD) $(FUZZ_SMOKE_SECONDS)

# Unit tests, the same tests under the sanitizers, a short run of every fuzz target, then the
# tmux runs.
test: test-build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e
	$(MAKE) --no-print-directory asan
	$(MAKE) --no-print-directory fuzz-smoke
	cd $(BUILD) && ctest --output-on-failure -j $(E2E_JOBS) -L e2e

bench: test-deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DFINNOWCAST_BENCH=ON -DFINNOWCAST_E2E=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench_*; do echo "== $$b"; TZ=America/Chicago $$b --benchmark_min_time=0.2; done
	@echo "== chart --png, the whole process"
	@TZ=America/Chicago hyperfine -N --warmup 20 --runs 200 --style basic \
	  "$(BENCH_BUILD)/finnowcast chart --place Adams --date 06-21 --png $(BENCH_BUILD)/chart.png"
	@echo "== the printed calendar, the whole process: a month (limit 100 ms), a year (limit 1 s)"
	@TZ=America/Chicago hyperfine -N --warmup 3 --runs 30 --style basic \
	  "$(BENCH_BUILD)/finnowcast month --place Quincy --month 6 --year 2027 --pdf $(BENCH_BUILD)/month.pdf" \
	  "$(BENCH_BUILD)/finnowcast month --place Quincy --month 6 --year 2027 --png $(BENCH_BUILD)/month.png" \
	  "$(BENCH_BUILD)/finnowcast year --place Quincy --year 2027 --pdf $(BENCH_BUILD)/year.pdf" \
	  "$(BENCH_BUILD)/finnowcast month --place 'Sydney, AU' --month 6 --year 2027 --pdf $(BENCH_BUILD)/tides.pdf" \
	  "$(BENCH_BUILD)/finnowcast year --place 'Sydney, AU' --year 2027 --pdf $(BENCH_BUILD)/tides.pdf"

format:
	find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# make install keeps the full paths it installed (DESTDIR included) in INSTALL_RECORD, and
# make uninstall removes exactly those; cmake's own manifest is rewritten by every cpack run.
INSTALL_RECORD ?= $(BUILD)/installed-files.txt
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"
	sed 's|^|$(DESTDIR)|' $(BUILD)/install_manifest.txt > $(INSTALL_RECORD)

uninstall:
	DESTDIR="$(DESTDIR)" cmake -DRECORD=$(INSTALL_RECORD) -P cmake/uninstall.cmake

# A Debian package of the program alone, built in a directory of its own.
package: deps
	cmake -S . -B $(PACKAGE_BUILD) $(RUN_CMAKE_FLAGS)
	cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target finnowcast
	cd $(PACKAGE_BUILD) && cpack -G DEB
	@ls $(PACKAGE_BUILD)/*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(PACKAGE_BUILD)
