# A few short cuts over CMake. ARCH=x86-64-v3, say, or ARCH=portable builds for another machine.
TARGET = $(if $(ARCH),-DARCH=$(ARCH))
JOBS ?= $(shell nproc)

SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.h')
MAKEFLAGS += --no-print-directory

# $(call build,directory,CMake settings)
build = cmake -S . -B $(1) $(2) --log-level=WARNING && cmake --build $(1) --parallel $(JOBS)
check = $(call build,$(1),-DBUILD_TESTS=ON $(2)) && cd $(1) && $(CTEST)

# Older sanitizers fail to start under the wide address randomisation of newer kernels.
CTEST = $(shell setarch -R true 2>/dev/null && echo setarch -R) ctest -j $(JOBS) --timeout 600 --output-on-failure

.PHONY: all run tables test format check-format clean

all:
	@tools/require-packages.sh build
	$(call build,build,$(TARGET))

run: all
	build/quelbo

tables: all
	cmake --build build --target tables

# The sanitizer builds are portable ones, so the code without special instructions is tested too.
test:
	@tools/require-packages.sh build test
	$(call check,build,$(TARGET))
	$(call check,build/asan,-DARCH=portable -DSANITIZE='address;undefined')
	$(call check,build/tsan,-DARCH=portable -DSANITIZE=thread)

format:
	@tools/require-packages.sh format
	@clang-format -i $(SOURCES)

check-format:
	@tools/require-packages.sh format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
