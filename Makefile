# Thin wrapper over CMake. `make test` configures, builds and runs every test
# under AddressSanitizer and UndefinedBehaviorSanitizer.
BUILD_TEST ?= build/test
JOBS ?= $(shell nproc)

.PHONY: test build-test clean

test: build-test
	ctest --test-dir $(BUILD_TEST) --output-on-failure -j $(JOBS)

build-test:
	cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMERIDO_SANITIZE=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)

clean:
	rm -rf build
