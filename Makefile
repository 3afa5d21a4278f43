# Entry points for newcomers and CI: deps, demo, test, bench.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local

.PHONY: all deps configure build install package package-check demo screenshots a11y-tree test test-fast test-asan asan-build check-layers format-check tidy-check bench fuzz clean

all: build

deps:
	@scripts/deps.sh

configure: deps
	@mkdir -p $(BUILD)
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) > $(BUILD)/configure.log 2>&1 \
	  || (cat $(BUILD)/configure.log; exit 1)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# The library, its headers, the CMake and pkg-config files, the resources and the demo under
# PREFIX (DESTDIR is honoured, for staging).
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package of all of it, $(BUILD)/plush_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB

# The package installed in a fresh copy of a clean Debian root (root and the Debian archive
# needed): the demo and the examples run there; the copy is deleted afterwards.
CHROOT_CLEAN ?= /work/chroot-clean
CHROOT       ?= $(CURDIR)/$(BUILD)/chroot
package-check: package
	scripts/check-package.sh $(BUILD)/plush_*.deb $(CHROOT_CLEAN) $(CHROOT)

demo: build
	@scripts/demo.sh $(BUILD)

# The README's pictures of the demo window, taken headless with a fixed drive table.
screenshots: build
	$(BUILD)/bin/plush_docshots $(BUILD)/bin/plushdemo docs

# The accessible tree a screen reader reads after start-up: the demo on a private desktop with
# assistive technology enabled (scripts/a11y-session.sh), printed by a pyatspi client.
a11y-tree: build
	@scripts/a11y-session.sh $(BUILD) /usr/bin/python3 scripts/a11y-tree.py

# The layer rule over every include, the format check, clang-tidy, every suite through CTest, then the same suites built
# and run again under AddressSanitizer and UndefinedBehaviorSanitizer.
test: test-fast test-asan

test-fast: check-layers format-check build tidy-check
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) --timeout 300

ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-asan: asan-build
	$(ASAN_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j$(JOBS) --timeout 600

asan-build: deps
	@mkdir -p $(ASAN_BUILD)
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLUSH_SANITIZE=ON -DPLUSH_BENCH=OFF \
	  $(CMAKE_ARGS) > $(ASAN_BUILD)/configure.log 2>&1 || (cat $(ASAN_BUILD)/configure.log; exit 1)
	cmake --build $(ASAN_BUILD) -j$(JOBS)

# Includes that cross the layers the README's Layout table allows.
check-layers:
	@scripts/check-layers.sh

# clang-tidy with the repository's .clang-tidy over every translation unit of the build, warnings
# as errors.
tidy-check: build
	@JOBS=$(JOBS) scripts/check-tidy.sh $(BUILD)

# clang-format over the tree's C++ files with the repository's .clang-format.
format-check: deps
	@scripts/check-format.sh

# Every benchmark beside its anchor and the start-up pair under Xvfb: one table of ratios,
# kept with the raw results in $(BUILD)/bench-results/.
bench: build
	BENCH_ARGS="$(BENCH_ARGS)" scripts/bench.sh $(BUILD)

# The fuzz targets built with clang in build-fuzz/, each run for FUZZ_SECONDS; then the
# monkey at the demo form with 10^6 events under the sanitizers. Both run whatever the other
# finds; the target fails when either found a fault.
fuzz: asan-build
	@scripts/deps.sh fuzz
	@status=0; JOBS=$(JOBS) scripts/fuzz.sh || status=1; \
	PLUSH_MONKEY_EVENTS=1000000 $(ASAN_ENV) $(ASAN_BUILD)/bin/e2e_tests --gtest_filter='DemoMonkey.*' || status=1; \
	exit $$status

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) build-fuzz
