# Thin driver over CMake: `make play` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifdef CI
CMAKE_FLAGS += -DFRACASSOR_WERROR=ON
endif

.PHONY: setup build play test data soak bench clean

setup:
	@bash tools/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	@$(BUILD)/fracassor

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

data:
	@bash tools/gen_data.sh

clean:
	@rm -rf $(BUILD)
