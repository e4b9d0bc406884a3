// How the window shows the screen. sdl12-compat presents through an SDL2 renderer; on a machine without
// a GPU its default GL renderer draws the whole window through a software GL every frame, while SDL2's
// software framebuffer copies only the window's pixels. The faster path is the default; whatever the
// user has set in these variables wins.
#pragma once

// Sets the present path's SDL2 variables that the user left unset. Call before SDL_Init.
void ChoosePresentPath();
