// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_test_env.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {
// Supplies the test program's main and the helpers the tests share: SDL start-up, a scratch
// working folder, capture of standard output, whole-file reads and writes, and raw pixel access.
// main registers the SDL environment before running the tests, so SetUp opens the video mode ahead
// of the first test and TearDown quits SDL after the last. The scratch folder and the capture
// change process-wide state, the current directory and the stdout redirection, and undo it in
// their destructors, so their scope decides how long the change holds.
class TSdlEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The final 0 keeps a value already present in the environment, so a driver chosen by the
        // caller wins. Both must be set before SDL_Init, which picks the drivers.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(800, 600, 32, 0), nullptr) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }
};

std::string CurrentDir()
{
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? std::string(buf) : std::string(".");
}
}

TScratchDir::TScratchDir(bool withData) : Previous(CurrentDir())
{
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/fracassor-test-XXXXXX";
    Dir = mkdtemp(pattern);
    if (withData) {
        const std::string data = Previous + "/data";
        if (symlink(data.c_str(), (Dir + "/data").c_str()) != 0) ADD_FAILURE() << "cannot link data/";
    }
    if (chdir(Dir.c_str()) != 0) ADD_FAILURE() << "cannot enter " << Dir;
}

TScratchDir::~TScratchDir()
{
    // The folder is left before it is deleted. Failing to get back would leave the later tests in
    // the wrong directory, hence the abort.
    if (chdir(Previous.c_str()) != 0) std::abort();
    // rm removes the data link itself and does not follow it, so the real folder stays.
    const std::string cmd = "rm -rf '" + Dir + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "cannot remove " << Dir;
}

TStdoutCapture::TStdoutCapture() { ::testing::internal::CaptureStdout(); }

TStdoutCapture::~TStdoutCapture()
{
    if (Capturing) ::testing::internal::GetCapturedStdout();
}

std::vector<std::string> TStdoutCapture::Lines()
{
    if (!Capturing) return {};
    // Cleared before the capture is fetched, so neither the destructor nor a second call ends it
    // twice; a second call returns no lines.
    Capturing = false;
    std::istringstream in(::testing::internal::GetCapturedStdout());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

Uint32 PixelAt(SDL_Surface* s, int x, int y)
{
    // The pitch is in bytes and can exceed 4 * width, so it, not the width, steps from row to row.
    // The surface must be 32-bit and x, y inside it.
    return *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
}

void PutPixelAt(SDL_Surface* s, int x, int y, Uint32 value)
{
    *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4) = value;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new TSdlEnvironment);
    return RUN_ALL_TESTS();
}
