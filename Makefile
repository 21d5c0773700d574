BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: run test bench build configure deps clean package sanitize sanitize-build fuzz

deps:
	@scripts/setup-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/wattmere

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bin/wattmere_bench

# A Debian package of the installed program, in $(BUILD); scripts/test-package tries it.
package: build
	@cd $(BUILD) && cpack -G DEB

# A second build with clang, AddressSanitizer and UndefinedBehaviorSanitizer (and the
# fuzzers' coverage) for the suites below the windows. A sanitizer report ends a test
# with its own exit status, never with the 1 of a rejected file or a failed test.
SAN_BUILD ?= build-sanitize
SAN_TESTS = engine_tests project_tests workspace_model_tests cli_tests
SAN_WERROR ?= ON
export ASAN_OPTIONS ?= exitcode=86:detect_leaks=1:strict_string_checks=1
export UBSAN_OPTIONS ?= halt_on_error=1:exitcode=87:print_stacktrace=1
FUZZERS = fuzz_project_file fuzz_settings_store fuzz_number_text fuzz_update_description \
  fuzz_systems_import
FUZZ_SECONDS ?= 60

sanitize-build: deps
	@CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=None \
	  -DCMAKE_CXX_FLAGS="-O1 -gline-tables-only" -DWATTMERE_WERROR=$(SAN_WERROR) \
	  -DWATTMERE_SANITIZE=ON -DWATTMERE_FUZZ=ON -DWATTMERE_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS) --target $(SAN_TESTS) $(FUZZERS)

sanitize: sanitize-build
	@for suite in $(SAN_TESTS); do \
	  echo "== $$suite (sanitized)"; \
	  QT_QPA_PLATFORM=offscreen $(SAN_BUILD)/bin/$$suite --gtest_brief=1 || exit 1; \
	done

# Each fuzzer for FUZZ_SECONDS from its seeds; the corpus grows in $(SAN_BUILD)/corpus.
fuzz: sanitize-build
	@scripts/run-fuzzers $(SAN_BUILD) $(FUZZ_SECONDS) $(FUZZERS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD)
