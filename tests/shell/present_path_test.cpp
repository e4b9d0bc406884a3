// The way the window is presented: SDL2's software framebuffer unless the user chose another.
#include "u_present_path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
const char* const Variables[] = {"SDL_FRAMEBUFFER_ACCELERATION", "SDL_RENDER_DRIVER"};

// Puts the variables back as they were for the rest of the test program.
class TSavedVariables {
public:
    TSavedVariables()
    {
        for (int i = 0; i < 2; ++i) {
            const char* v = std::getenv(Variables[i]);
            Had[i] = v != nullptr;
            Value[i] = v ? v : "";
        }
    }
    ~TSavedVariables()
    {
        for (int i = 0; i < 2; ++i) {
            if (Had[i])
                setenv(Variables[i], Value[i].c_str(), 1);
            else
                unsetenv(Variables[i]);
        }
    }

private:
    bool Had[2] = {false, false};
    std::string Value[2];
};
}

TEST(PresentPath, SoftwareUnlessTheUserChoseAnother)
{
    TSavedVariables saved;
    unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    unsetenv("SDL_RENDER_DRIVER");
    ChoosePresentPath();
    EXPECT_STREQ(std::getenv("SDL_FRAMEBUFFER_ACCELERATION"), "0");
    EXPECT_STREQ(std::getenv("SDL_RENDER_DRIVER"), "software");
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    ChoosePresentPath();
    EXPECT_STREQ(std::getenv("SDL_FRAMEBUFFER_ACCELERATION"), "1");
    EXPECT_STREQ(std::getenv("SDL_RENDER_DRIVER"), "opengl");
}
