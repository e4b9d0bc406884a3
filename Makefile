# Thin driver over CMake: `make play` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DFRACASSOR_WERROR=ON
endif

.PHONY: setup build play test data soak bench clean fuzz release install deb
SOAK_SECONDS ?= 600
FUZZ_SECONDS ?= 300
DESTDIR ?= dist

setup:
	@bash tools/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@$(BUILD)/fracassor

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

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
release: setup
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
		-DFRACASSOR_TESTS=OFF -DFRACASSOR_FUZZ=OFF -DFRACASSOR_SANITIZE=OFF >/dev/null
	@cmake --build build-release -j $(JOBS)

install: release
	@env -u DESTDIR cmake --install build-release --prefix "$(abspath $(DESTDIR))" --strip >/dev/null
	@echo "Installed in $(abspath $(DESTDIR)): start $(abspath $(DESTDIR))/fracassor"

# The Debian package of the release build, with all of Debian's hardening flags, in $(DEB_BUILD)/.
DEB_BUILD ?= build-deb
DEB_FLAGS = DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get
deb: setup
	@cmake -S . -B $(DEB_BUILD) -G Ninja $(CMAKE_FLAGS) -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
		-DFRACASSOR_TESTS=OFF -DFRACASSOR_FUZZ=OFF -DFRACASSOR_SANITIZE=OFF -DFRACASSOR_SYSTEM_INSTALL=ON \
		"-DCMAKE_CXX_FLAGS=$$($(DEB_FLAGS) CPPFLAGS) $$($(DEB_FLAGS) CXXFLAGS)" \
		"-DCMAKE_EXE_LINKER_FLAGS=$$($(DEB_FLAGS) LDFLAGS)" >/dev/null
	@cmake --build $(DEB_BUILD) -j $(JOBS)
	@rm -f $(DEB_BUILD)/fracassor_*.deb
	@cd $(DEB_BUILD) && cpack >/dev/null
	@echo "Package: $$(ls $(abspath $(DEB_BUILD))/fracassor_*.deb)"

data:
	@bash tools/gen_data.sh

clean:
	@rm -rf $(BUILD)
