#include "u_present_path.h"

#include <cstdlib>

void ChoosePresentPath()
{
    // The last argument 0 keeps a value the user gave.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}
