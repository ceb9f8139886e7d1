# Thin wrapper over CMake. `make test` configures, builds and runs every test
# under AddressSanitizer and UndefinedBehaviorSanitizer.
BUILD_TEST ?= build/test
JOBS ?= $(shell nproc)

.PHONY: test build-test run build-run clean

test: build-test
	ctest --test-dir $(BUILD_TEST) --output-on-failure -j $(JOBS)

build-test:
	cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERIDO_SANITIZE=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)

# `make run` builds the program without sanitizers, puts the form library, help.txt and
# clist.txt into ./run and starts the program there. The program always ends with status 1.
BUILD_RUN ?= build/run
RUN_DIR ?= run

run: build-run
	mkdir -p $(RUN_DIR)
	cp $(BUILD_RUN)/merido.vvd resources/help.txt resources/clist.txt $(RUN_DIR)/
	cd $(RUN_DIR) && $(abspath $(BUILD_RUN))/app/merido; test $$? -eq 1

build-run:
	cmake -S . -B $(BUILD_RUN) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERIDO_SANITIZE=OFF -DMERIDO_TESTS=OFF
	cmake --build $(BUILD_RUN) -j $(JOBS) --target merido merido_vvd

clean:
	rm -rf build
