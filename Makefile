# Quick start: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
BENCH_BUILD ?= build-bench
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Debian packages the build, the tests and the benchmarks need.
PACKAGES := build-essential cmake pkg-config libgtest-dev libgmock-dev googletest \
            libbenchmark-dev libpng-dev zlib1g-dev tmux libsixel-bin clang-format \
            hyperfine
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test unit asan e2e bench format clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

$(BUILD)/Makefile: CMakeLists.txt
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/finnowcast

unit: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e

asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFINNOWCAST_SANITIZE=ON -DFINNOWCAST_E2E=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j $(JOBS)

e2e: build
	cd $(BUILD) && ctest --output-on-failure -L e2e

# Unit tests, the same tests under the sanitizers, then the tmux runs.
test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -LE e2e
	$(MAKE) --no-print-directory asan
	cd $(BUILD) && ctest --output-on-failure -L e2e

bench: deps
	cmake -S . -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DFINNOWCAST_BENCH=ON -DFINNOWCAST_E2E=OFF
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench_*; do echo "== $$b"; TZ=America/Chicago $$b --benchmark_min_time=0.2; done
	@echo "== chart --png, the whole process"
	@TZ=America/Chicago hyperfine -N --warmup 20 --runs 200 --style basic \
	  "$(BENCH_BUILD)/finnowcast chart --place Adams --date 06-21 --png $(BENCH_BUILD)/chart.png"

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
