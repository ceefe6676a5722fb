# Quick start: `make run` builds and starts the program in run/; `make test`
# builds with sanitizers and runs every test; `make check` builds the release
# tree with g++, runs the tests there and checks the format (CI runs both).

# clang builds the sanitizer tree: only its undefined-behaviour checks catch a
# float converted to an integer that cannot hold it.
PACKAGES := cmake g++ make pkg-config libncurses-dev libgtest-dev libgmock-dev \
            libbenchmark-dev tmux groff-base clang libclang-rt-dev
# Wanted but not needed: without chromium the browser tests skip.
BROWSER  := chromium
BENCHPACKAGES := valgrind
JOBS     ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE  := build/release
TESTDIR  := build/asan
CHECKDIR := build/gcc
FUZZDIR  := build/fuzz
FUZZ_SECONDS ?= 600
FUZZ_MERGE   ?= 0

.PHONY: run test check format-check fuzz bench deps browserdeps build format clean

# Install what a fresh Debian machine lacks; without root, name the command.
define install
	@missing=""; \
	for p in $(1); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    DEBIAN_FRONTEND=noninteractive apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run as root:"; \
	    echo "  apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi
endef

# The tests render the HTML printout in a headless browser when there is one,
# and check it there with the npm modules of tests/browser when they are in.
define browsernote
	@command -v $(BROWSER) >/dev/null 2>&1 || \
	  echo "No $(BROWSER) here: the browser tests were skipped (apt-get install -y $(BROWSER) runs them)."
	@[ -d tests/browser/node_modules/puppeteer-core ] || \
	  echo "No npm modules in tests/browser: the browser checks were skipped (make browserdeps runs them)."
endef

deps:
	$(call install,$(PACKAGES))

# A tree configured with another compiler than $(2) is set up afresh.
define freshtree
	@if [ -f $(1)/CMakeCache.txt ] && \
	    ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=\(.*/\)\?$(2)$$' $(1)/CMakeCache.txt; then \
	  rm -rf $(1); fi
endef

# The browser checks of the HTML printout (tests/browser/pagecheck.mjs):
# Debian's Chromium and Node.js, and the npm modules at the versions of
# tests/browser/package-lock.json.
browserdeps:
	$(call install,$(BROWSER) nodejs)
	@command -v npm >/dev/null || { echo "npm is missing: install the Debian package npm"; exit 1; }
	npm ci --prefix tests/browser --no-audit --no-fund

build: deps
	cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DTOLVANIK_TESTS=OFF >/dev/null
	cmake --build $(RELEASE) -j $(JOBS) --target tolvanik

# Seed run/ with the shipped data files, never overwriting a file there.
run: build
	@mkdir -p run
	@for f in data/*; do [ -e run/$$(basename $$f) ] || cp $$f run/; done
	cd run && ../$(RELEASE)/tolvanik

test: deps
	$(call freshtree,$(TESTDIR),clang++)
	cmake -S . -B $(TESTDIR) -DCMAKE_BUILD_TYPE=Debug -DTOLVANIK_SANITIZE=ON -DTOLVANIK_WERROR=ON \
	  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	cmake --build $(TESTDIR) -j $(JOBS)
	cd $(TESTDIR) && ctest --output-on-failure -j $(JOBS)
	$(call browsernote)

# What CI runs besides make test: the format check, then the release tree
# as the program ships (g++, optimised, linked statically) with warnings as
# errors, its tests built and run against it.
check: format-check deps
	$(call freshtree,$(CHECKDIR),g++)
	cmake -S . -B $(CHECKDIR) -DCMAKE_BUILD_TYPE=Release -DTOLVANIK_WERROR=ON \
	  -DCMAKE_CXX_COMPILER=g++ >/dev/null
	cmake --build $(CHECKDIR) -j $(JOBS)
	cd $(CHECKDIR) && ctest --output-on-failure -j $(JOBS)
	$(call browsernote)

# Every tracked source in the project's clang-format style: lists the files
# out of format and fails; make format mends them.
format-check:
	$(call install,clang-format)
	@bad=$$(for f in $$(git ls-files '*.cpp' '*.h'); do \
	  clang-format --style=file "$$f" | cmp -s - "$$f" || echo "$$f"; done); \
	if [ -n "$$bad" ]; then \
	  echo "Out of format (make format mends them):"; echo "$$bad" | sed 's/^/  /'; exit 1; \
	fi; echo "Format: every source as clang-format gives it."

# Every fuzz target for FUZZ_SECONDS, all at once; fails on a crash, a leak
# or a hang. FUZZ_MERGE=1 adds what the run found to tests/fuzz/corpora.
fuzz: deps
	cmake -S . -B $(FUZZDIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
	  -DTOLVANIK_SANITIZE=ON -DTOLVANIK_FUZZ=ON -DTOLVANIK_TESTS=OFF -DTOLVANIK_WERROR=ON \
	  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	cmake --build $(FUZZDIR) -j $(JOBS) --target fuzz_all
	tests/fuzz/run.sh $(FUZZDIR) $(FUZZ_SECONDS) $(FUZZ_MERGE)

# The Google Benchmark programs, then the speed figures under callgrind
# against their baselines (bench/figures.sh), which fail the target when a
# figure is more than 10 % over its goal.
bench:
	$(call install,$(PACKAGES) $(BENCHPACKAGES))
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTOLVANIK_TESTS=OFF -DTOLVANIK_BENCH=ON >/dev/null
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench/bench_*; do $$b; done
	bench/figures.sh build/bench

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
