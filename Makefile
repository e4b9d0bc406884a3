# SPDX-License-Identifier: GPL-3.0-or-later
# Thin driver over CMake: `make play` builds and starts the game, `make test` builds and runs every test.
# Each target first installs the Debian packages it needs (tools/setup.sh): playing needs fewer than testing.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DFRACASSOR_WERROR=ON
endif

.PHONY: setup setup-play build play test data soak bench clean fuzz release install deb
SOAK_SECONDS ?= 600
FUZZ_SECONDS ?= 300
DESTDIR ?= dist

setup:
	@sh tools/setup.sh --install test

setup-play:
	@sh tools/setup.sh --install play

build: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DFRACASSOR_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Only the game itself: the tests are configured only where their packages are there already.
play: setup-play
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target fracassor
	@$(BUILD)/fracassor

# Everything but the end-to-end suite in parallel, then the suite alone, its progress shown as it goes;
# both run whatever the other gives, and either failing fails the target.
test: build
	@cd $(BUILD) && status=0; \
	ctest --output-on-failure -j $(JOBS) -E '^e2e$$' || status=1; \
	echo "== the end-to-end suite (the real game under Xvfb), case by case"; \
	ctest -V -R '^e2e$$' -FS deb_package || status=1; \
	exit $$status

# Benchmarks run optimised, without sanitizers; the window benchmark under its own Xvfb.
bench: build
	@for b in $(BUILD)/*_bench; do [ -x "$$b" ] || continue; [ "$$(basename $$b)" = window_bench ] && continue; echo "== $$b"; (cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./$$(basename $$b)) || exit 1; done
	@echo "== $(BUILD)/window_bench (a real window under Xvfb)"; bash bench/window_bench.sh $(BUILD)

# Long soak runs under AddressSanitizer and UndefinedBehaviorSanitizer, in their own build.
soak: setup
	@cmake -S . -B build-asan -G Ninja -DFRACASSOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@for s in build-asan/*_soak; do [ -x "$$s" ] || continue; echo "== $$s"; (cd build-asan && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./$$(basename $$s) $(SOAK_SECONDS)) || exit 1; done

# Coverage-guided fuzzing with clang's libFuzzer, FUZZ_SECONDS per target; corpus and crashes in build-fuzz/.
fuzz: setup
	@JOBS=$(JOBS) bash tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# Optimised, no sanitizers, no test code; `make install DESTDIR=folder` gives a folder that runs as it is.
# -O2 rather than -O3: GCC 12 at -O3 gives false -Wrestrict warnings on string concatenation.
release: setup-play
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
		-DFRACASSOR_TESTS=OFF -DFRACASSOR_FUZZ=OFF -DFRACASSOR_SANITIZE=OFF >/dev/null
	@cmake --build build-release -j $(JOBS)

install: release
	@env -u DESTDIR cmake --install build-release --prefix "$(abspath $(DESTDIR))" --strip >/dev/null
	@echo "Installed in $(abspath $(DESTDIR)): start $(abspath $(DESTDIR))/fracassor"

# The Debian packages of the release build (the program, with all of Debian's hardening flags, and its
# data), in $(DEB_BUILD)/.
DEB_BUILD ?= build-deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: setup
	@cmake -S . -B $(DEB_BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
		-DFRACASSOR_TESTS=OFF -DFRACASSOR_FUZZ=OFF -DFRACASSOR_SANITIZE=OFF -DFRACASSOR_SYSTEM_INSTALL=ON \
		"-DCMAKE_CXX_FLAGS=$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
		"-DCMAKE_EXE_LINKER_FLAGS=$$($(DEB_FLAGS) LDFLAGS)" >/dev/null
	@cmake --build $(DEB_BUILD) -j $(JOBS)
	@rm -f $(DEB_BUILD)/fracassor*.deb
	@cd $(DEB_BUILD) && cpack >/dev/null
	@echo "Packages:" $(abspath $(DEB_BUILD))/fracassor*.deb

data:
	@bash tools/gen_data.sh

clean:
	@rm -rf $(BUILD)
