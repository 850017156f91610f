# The two commands of the README. Both install what is missing first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
RUN_ARGS ?=
# The order of the shuffled unit-test run in `make test`: drawn at random unless given, and
# printed, so that `make test SHUFFLE_SEED=N` repeats a failing order.
SHUFFLE_SEED ?=

.PHONY: run test check-format check-slow check-asan soak sanitized setup configure build bench format

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/bin/setpiece $(RUN_ARGS)

# The format first (it takes seconds), then every test in a process of its own, then the unit
# tests again in one process in shuffled order: that catches state a test leaves to the next.
test: check-format build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -LE slow
	@bash scripts/shuffled-tests $(BUILD_DIR)/bin/setpiece_tests $(SHUFFLE_SEED)

check-format: setup
	@bash scripts/check-format

# Runs too long for every change (whole matches drawn on the software rasteriser).
check-slow: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) -L slow

# The sanitizers: the whole suite, and a soak of many matches and careers, under ASan and UBSan
# in a build of their own. Neither is part of `make test`.
SANITIZED_DIR ?= build-asan
export ASAN_OPTIONS = detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS = suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS = halt_on_error=1:print_stacktrace=1

sanitized: setup
	@cmake -S . -B $(SANITIZED_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DSETPIECE_SANITIZE=ON -DSETPIECE_WERROR=OFF >/dev/null
	@cmake --build $(SANITIZED_DIR) -j $(JOBS)

check-asan: sanitized
	cd $(SANITIZED_DIR) && ctest --output-on-failure -j $(JOBS) -LE slow

soak: sanitized
	@bash scripts/soak $(SANITIZED_DIR)/bin

bench: build
	./$(BUILD_DIR)/bin/setpiece-bench

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i
