# Thin wrapper over the CMake presets (CMakePresets.json).
# `make test` builds and runs every test twice, under AddressSanitizer and UBSan: with GCC in
# build/test and with clang in build/test-clang (the clang build also runs the fuzz targets,
# a minute each, side by side under ctest -j). Without clang++ the clang half is reported as skipped, and fails in CI.
JOBS ?= $(shell nproc)

.PHONY: test test-gcc test-clang run build-run package setup-run setup-test lint format clean

test: test-gcc test-clang

# The Debian packages each needs, from tools/setup/debian-packages: installed first when
# run as root, else the apt-get line to run is printed and make stops.
setup-run:
	tools/setup/install_packages.sh run

setup-test:
	tools/setup/install_packages.sh test

test-gcc: setup-test
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

test-clang: setup-test
	@if command -v clang++ >/dev/null 2>&1; then \
	  cmake --preset test-clang && \
	  cmake --build --preset test-clang -j $(JOBS) && \
	  ctest --preset test-clang -j $(JOBS); \
	elif [ "$${MERIDO_CI:-0}" = 1 ]; then \
	  echo "FAIL: clang++ is missing, and CI must run the clang build"; exit 1; \
	else \
	  echo "SKIPPED: clang++ is missing; the clang build and the fuzz run did not run"; \
	fi

# `make run` builds the program without sanitizers, puts the form library, help.txt and
# clist.txt into ./run and starts the program there. The program always ends with status 1;
# `make run` fails when it ended otherwise or said that it could not start.
RUN_DIR ?= run

run: build-run
	mkdir -p $(RUN_DIR)
	cp build/run/merido.vvd resources/help.txt resources/clist.txt $(RUN_DIR)/
	cd $(RUN_DIR) && $(abspath tools/run/run_checked.sh) $(abspath build/run)/app/merido

build-run: setup-run
	cmake --preset run
	cmake --build --preset run -j $(JOBS)

# `make package` makes the Debian package build/run/merido_*.deb from the build of `make
# run` (optimised, stripped in the package); install it with apt-get install
# ./build/run/merido_*.deb. `cmake --install build/run --prefix DIR` installs without one.
package: build-run
	cd build/run && cpack -G DEB

# clang-tidy over kit/, app/ and tools/ (zero findings expected).
lint:
	cmake --preset lint
	cmake --build --preset lint

# Rewrites the sources in the style of .clang-format.
format:
	cmake --preset lint
	cmake --build build/lint --target format

clean:
	rm -rf build
