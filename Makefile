# SPDX-License-Identifier: GPL-3.0-or-later
# Thin driver over CMake: `make play` builds and starts the game, `make test` builds and runs every test.
# Each target first installs the Debian packages it needs (tools/setup.sh): playing needs fewer than testing.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DFRACASSOR_WERROR=ON
endif

.PHONY: help setup setup-play build play test e2e data soak bench clean fuzz release install deb orig
SOAK_SECONDS ?= 600
FUZZ_SECONDS ?= 300
DESTDIR ?= dist

setup: ## install the Debian packages that building and testing need
	@sh tools/setup.sh --install test

setup-play: ## install only what playing needs
	@sh tools/setup.sh --install play

build: setup ## build the game and its tests
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) -DFRACASSOR_TESTS=ON >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

# Only the game itself: the tests are configured only where their packages are there already.
play: setup-play ## build the game alone and start it
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS) --target fracassor
	@$(BUILD)/fracassor

# Every entry at once, the end-to-end scenarios among them (each case under its own X server), as many
# at a time as JOBS cores allow; then each end-to-end case with its time, and ctest's summary again last.
CTEST_LOG = $(abspath $(BUILD))/Testing/ctest-output.log
E2E_TIMES = echo "== the end-to-end cases and their times"; grep -hE '^(ok|FAIL) ' $(abspath $(BUILD))/Testing/Temporary/LastTest.log; \
	sed -n '/% tests passed, /,$$p' $(CTEST_LOG)
test: build ## build and run every test: unit, end-to-end, fuzzing, soak, the package's checks
	@cd $(BUILD) && status=0; ctest --output-on-failure -j $(JOBS) --output-log $(CTEST_LOG) || status=1; \
	$(E2E_TIMES); exit $$status

# CASE, an extended regular expression, keeps the scenarios (deb, shell_e2e.sh...) or cases it matches.
e2e: build ## run the end-to-end scenarios in parallel; CASE=<pattern> runs one scenario or case
	@cd $(BUILD) && status=0; E2E_CASE='$(CASE)' ctest --output-on-failure -j $(JOBS) -L '^e2e$$' -FS deb_package \
		--output-log $(CTEST_LOG) || status=1; $(E2E_TIMES); exit $$status

# Benchmarks run optimised, without sanitizers; the window benchmark under its own Xvfb.
bench: build ## run the benchmarks
	@for b in $(BUILD)/*_bench; do [ -x "$$b" ] || continue; [ "$$(basename $$b)" = window_bench ] && continue; echo "== $$b"; (cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./$$(basename $$b)) || exit 1; done
	@echo "== $(BUILD)/window_bench (a real window under Xvfb)"; bash bench/window_bench.sh $(BUILD)

# Long soak runs under AddressSanitizer and UndefinedBehaviorSanitizer, in their own build.
soak: setup ## long soak runs under the sanitizers (SOAK_SECONDS each)
	@cmake -S . -B build-asan -G Ninja -DFRACASSOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
	@cmake --build build-asan -j $(JOBS)
	@for s in build-asan/*_soak; do [ -x "$$s" ] || continue; echo "== $$s"; (cd build-asan && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ./$$(basename $$s) $(SOAK_SECONDS)) || exit 1; done

# Coverage-guided fuzzing with clang's libFuzzer, FUZZ_SECONDS per target; corpus and crashes in build-fuzz/.
fuzz: setup ## fuzz each target for FUZZ_SECONDS
	@JOBS=$(JOBS) bash tests/fuzz/run.sh build-fuzz $(FUZZ_SECONDS)

# Optimised, no sanitizers, no test code; `make install DESTDIR=folder` gives a folder that runs as it is.
# -O2 rather than -O3: GCC 12 at -O3 gives false -Wrestrict warnings on string concatenation.
release: setup-play ## the optimised build, without tests
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
		-DFRACASSOR_TESTS=OFF -DFRACASSOR_FUZZ=OFF -DFRACASSOR_SANITIZE=OFF >/dev/null
	@cmake --build build-release -j $(JOBS)

install: release ## install the release build into DESTDIR
	@env -u DESTDIR cmake --install build-release --prefix "$(abspath $(DESTDIR))" --strip >/dev/null
	@echo "Installed in $(abspath $(DESTDIR)): start $(abspath $(DESTDIR))/fracassor"

# The original tarball of the Debian source package, made from the files git tracks in the tree (debian/
# aside), the same bytes for the same tree: sorted, owned by root, dated by the changelog's newest entry.
ORIG_DIR ?= ..
CHANGELOG = dpkg-parsechangelog -l debian/changelog -S
orig: ## the original tarball of the Debian source package, in ORIG_DIR (..)
	@git rev-parse --is-inside-work-tree >/dev/null || { echo "make orig takes the files that git tracks: run it in a clone"; exit 1; }
	@upstream=$$($(CHANGELOG) Version | sed 's/-[^-]*$$//'); mkdir -p $(ORIG_DIR); \
	out=$(abspath $(ORIG_DIR))/fracassor_$$upstream.orig.tar.xz; \
	git ls-files -z -- . ':!:debian' | tar --null -T - --sort=name --mtime=@$$($(CHANGELOG) Timestamp) \
		--owner=0 --group=0 --numeric-owner --mode=go-w --transform "s,^,fracassor-$$upstream/," -cf - \
		| xz -6 -T1 >"$$out"; echo "Original tarball: $$out"

# The Debian source package and the two binary packages (the program, with all of Debian's hardening
# flags, and its data) as a distribution builds them, from the original tarball and debian/, in
# $(DEB_BUILD)/. dpkg-buildpackage takes SOURCE_DATE_EPOCH from the changelog: two builds give the same bytes.
DEB_BUILD ?= build-deb
deb: setup ## the Debian source package and the two packages, built by dpkg-buildpackage in DEB_BUILD
	@rm -rf $(DEB_BUILD)/src $(DEB_BUILD)/build.log $(DEB_BUILD)/fracassor_* $(DEB_BUILD)/fracassor-* && mkdir -p $(DEB_BUILD)/src
	@$(MAKE) -s orig ORIG_DIR=$(DEB_BUILD) >/dev/null
	@tar -xf $(DEB_BUILD)/fracassor_*.orig.tar.xz -C $(DEB_BUILD)/src --strip-components=1 && cp -R debian $(DEB_BUILD)/src/
	@cd $(DEB_BUILD)/src && DEB_BUILD_OPTIONS="parallel=$(JOBS) noautodbgsym" dpkg-buildpackage -us -uc >../build.log 2>&1 \
		|| { tail -n 40 ../build.log; exit 1; }
	@rm -rf $(DEB_BUILD)/src
	@echo "Packages:" $(abspath $(DEB_BUILD))/fracassor*.deb

data: ## regenerate data/ with the asset generator
	@bash tools/gen_data.sh

clean: ## remove the build folder
	@rm -rf $(BUILD)

help: ## list the targets
	@grep -E '^[a-z0-9-]+:.*## ' $(firstword $(MAKEFILE_LIST)) | sed 's/:.*## /\t/' | expand -t 12
