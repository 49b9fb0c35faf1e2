# A thin front for the presets in CMakePresets.json.

JOBS ?= $(shell nproc)
GALLERY ?= build/gallery

.PHONY: play build test check gallery setup format clean

play: setup build/release/build.ninja
	cmake --build --preset release --target zandor
	@build/release/bin/zandor $(ARGS)

build: setup build/release/build.ninja
	cmake --build --preset release --target zandor zandor-server zandor-playtest

test: setup build/release/build.ninja
	cmake --build --preset release
	ctest --preset release --parallel $(JOBS)

gallery: build
	build/release/bin/zandor-playtest gallery $(GALLERY)

SOURCES = $(shell find src server tools tests cmake -name '*.cpp' -o -name '*.h')

check:
	tools/setup.sh build check
	@clang-format-19 --dry-run --Werror $(SOURCES)
	cmake --preset sanitize
	python3 tools/tidy.py build/sanitize --jobs $(JOBS)
	cmake --build --preset sanitize
	ctest --preset sanitize --parallel $(JOBS)

format:
	@clang-format-19 -i $(SOURCES)

setup:
	@tools/setup.sh build

build/release/build.ninja: | setup
	cmake --preset release

clean:
	rm -rf build
