// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_present_path_sdl2.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>

namespace {
// The leading fields of SDL2's structures, whose layout SDL keeps for the whole 2.x series.
struct TSdl2PixelFormat {
    Uint32 Format;
    void* Palette;
    // The padding stands for SDL2's own two bytes, which puts the masks at the offset where SDL2
    // has them.
    Uint8 BitsPerPixel, BytesPerPixel, Padding[2];
    Uint32 Rmask, Gmask, Bmask, Amask;
};

// SDL2's structure goes on after Pixels, so this one serves only to read through a pointer SDL2
// returned; it must not be created here and handed to SDL2.
struct TSdl2Surface {
    Uint32 Flags;
    TSdl2PixelFormat* Format;
    int W, H, Pitch;
    void* Pixels;
};

// Unlike the two above, this one is allocated here and filled by SDL2, so it needs every field at
// full size, the 16 texture formats included.
struct TSdl2RendererInfo {
    const char* Name;
    Uint32 Flags, TextureFormatCount, TextureFormats[16];
    int MaxTextureWidth, MaxTextureHeight;
};

// Looks a symbol up and casts it to the type of the pointer it fills. lacking keeps the first name
// that was not found, so later failures do not replace it.
template <typename F>
bool Find(void* library, const char* name, F& f, std::string& lacking)
{
    f = reinterpret_cast<F>(dlsym(library, name));
    if (!f && lacking.empty()) lacking = name;
    return f != nullptr;
}

// An unset hint is null and does not count as off; "0" does, and "false" in any case of letters.
bool IsOff(const char* hint) { return hint && (std::strcmp(hint, "0") == 0 || strcasecmp(hint, "false") == 0); }
}

// dlsym knows no types, so each signature here has to match SDL2's by hand: a wrong one compiles
// and fails only when called. Windows and renderers are passed through as plain pointers.
struct TSdl2Window::TFunctions {
    void* (*GetWindow)();
    Uint32 (*GetWindowID)(void*);
    void* (*GetWindowFromID)(Uint32);
    const char* (*GetHint)(const char*);
    void* (*GetRenderer)(void*);
    int (*GetRendererInfo)(void*, TSdl2RendererInfo*);
    int (*GetRendererOutputSize)(void*, int*, int*);
    void (*RenderGetScale)(void*, float*, float*);
    void (*RenderGetViewport)(void*, TSdl2Rect*);
    void (*GetWindowSize)(void*, int*, int*);
    TSdl2Surface* (*GetWindowSurface)(void*);
    int (*UpdateWindowSurfaceRects)(void*, const TSdl2Rect*, int);

    // sdl12-compat's getter, and SDL2 only where sdl12-compat has loaded it already.
    explicit TFunctions(std::string& lacking)
    {
        // Returning early leaves the other pointers unset; that is harmless as long as callers go
        // by lacking, which is no longer empty.
        if (!Find(RTLD_DEFAULT, "SDL12COMPAT_GetWindow", GetWindow, lacking)) return;
        // The handle is not closed, so the functions found through it stay valid while this object
        // is in use.
        void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!sdl2) {
            lacking = "libSDL2-2.0.so.0";
            return;
        }
        Find(sdl2, "SDL_GetWindowID", GetWindowID, lacking);
        Find(sdl2, "SDL_GetWindowFromID", GetWindowFromID, lacking);
        Find(sdl2, "SDL_GetHint", GetHint, lacking);
        Find(sdl2, "SDL_GetRenderer", GetRenderer, lacking);
        Find(sdl2, "SDL_GetRendererInfo", GetRendererInfo, lacking);
        Find(sdl2, "SDL_GetRendererOutputSize", GetRendererOutputSize, lacking);
        Find(sdl2, "SDL_RenderGetScale", RenderGetScale, lacking);
        Find(sdl2, "SDL_RenderGetViewport", RenderGetViewport, lacking);
        Find(sdl2, "SDL_GetWindowSize", GetWindowSize, lacking);
        Find(sdl2, "SDL_GetWindowSurface", GetWindowSurface, lacking);
        Find(sdl2, "SDL_UpdateWindowSurfaceRects", UpdateWindowSurfaceRects, lacking);
    }
};

TSdl2Window::TSdl2Window()
{
    // The functions are the process's for its whole life: looked up once.
    static std::string lacking;
    // lacking must be declared first, since this constructor writes to it. Both are kept from the
    // first TSdl2Window on, so a later window gets the same answer without another lookup.
    static const TFunctions functions(lacking);
    Lacking = lacking;
    // Calls stays null unless every function was found, so Check needs to test only this one
    // pointer.
    if (Lacking.empty()) Calls = &functions;
}

// Returns "" when the screen can be copied straight into the framebuffer, and only then sets
// Pixels, Pitch and Identity for the caller. Otherwise the text is the reason, worded to end the
// sentence that TPresentPath::Say prints.
std::string TSdl2Window::Check(const SDL_Surface* screen)
{
    if (!Calls) return "it lacks " + Lacking;
    Window = Calls->GetWindow();
    if (!Window) return "sdl12-compat has no window";
    // The pointer has to survive a round trip through its id in this SDL2 before the renderer and
    // framebuffer calls are given it.
    if (Calls->GetWindowFromID(Calls->GetWindowID(Window)) != Window) return "the window is not SDL2's";
    // Asked before the framebuffer: taking the framebuffer of a window that a GL renderer draws breaks it.
    if (!IsOff(Calls->GetHint("SDL_FRAMEBUFFER_ACCELERATION"))) return "the framebuffer is accelerated";
    void* renderer = Calls->GetRenderer(Window);
    TSdl2RendererInfo info{};
    if (!renderer || Calls->GetRendererInfo(renderer, &info) != 0 || !info.Name) return "the window has no renderer";
    if (std::strcmp(info.Name, "software") != 0) return std::string("the renderer is ") + info.Name;
    // The results of the queries below are not tested: one that writes nothing leaves zeros, which
    // do not match a screen of any size, so the answer is "scaled".
    int outW = 0, outH = 0, winW = 0, winH = 0;
    float scaleX = 0, scaleY = 0;
    TSdl2Rect viewport{};
    Calls->GetRendererOutputSize(renderer, &outW, &outH);
    Calls->GetWindowSize(Window, &winW, &winH);
    Calls->RenderGetScale(renderer, &scaleX, &scaleY);
    Calls->RenderGetViewport(renderer, &viewport);
    // Copy places pixel for pixel, so window, output, scale and viewport must all agree with the
    // screen. A 640x480 screen in a 1280x960 window is refused here.
    const bool unscaled = outW == screen->w && outH == screen->h && winW == screen->w && winH == screen->h &&
        scaleX == 1.0f && scaleY == 1.0f && viewport.x == 0 && viewport.y == 0 && viewport.w == screen->w &&
        viewport.h == screen->h;
    if (!unscaled) return "the window is scaled";
    const TSdl2Surface* surface = Calls->GetWindowSurface(Window);
    if (!surface || !surface->Pixels || surface->W != screen->w || surface->H != screen->h)
        return "the window has no framebuffer";
    const SDL_PixelFormat* f = screen->format;
    // Rows are copied without conversion, so the colour masks must be equal. Alpha masks are not
    // compared.
    if (surface->Format->BytesPerPixel != 4 || f->BytesPerPixel != 4 || surface->Format->Rmask != f->Rmask ||
        surface->Format->Gmask != f->Gmask || surface->Format->Bmask != f->Bmask)
        return "the framebuffer's pixels are laid out otherwise";
    Pixels = static_cast<Uint8*>(surface->Pixels);
    Pitch = surface->Pitch;
    // The surface's address serves as a mark: PresentDirect compares it with the last one and
    // sends the whole screen when it differs.
    Identity = surface;
    return "";
}

// Needs a Check that returned "" just before: that is what guarantees Calls and sets Window.
bool TSdl2Window::Send(const TSdl2Rect* rects, int count)
{
    return Calls->UpdateWindowSurfaceRects(Window, rects, count) == 0;
}

namespace {
// Looked up apart from the present path's functions: a desktop query that SDL2 lacks must not cost the
// present path, nor the other way round.
struct TDesktopCalls {
    // Each pointer may stay null by itself, so every user tests the ones it calls.
    void* (*GetWindow)() = nullptr;
    int (*GetWindowDisplayIndex)(void*) = nullptr;
    int (*GetDisplayUsableBounds)(int, TSdl2Rect*) = nullptr;
    int (*GetWindowBordersSize)(void*, int*, int*, int*, int*) = nullptr;
    void (*SetWindowPosition)(void*, int, int) = nullptr;

    TDesktopCalls()
    {
        // Find asks for this string, but the name in it is not used: a missing function shows as
        // its null pointer.
        std::string lacking;
        Find(RTLD_DEFAULT, "SDL12COMPAT_GetWindow", GetWindow, lacking);
        void* sdl2 = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        if (!sdl2) return;
        Find(sdl2, "SDL_GetWindowDisplayIndex", GetWindowDisplayIndex, lacking);
        Find(sdl2, "SDL_GetDisplayUsableBounds", GetDisplayUsableBounds, lacking);
        Find(sdl2, "SDL_GetWindowBordersSize", GetWindowBordersSize, lacking);
        Find(sdl2, "SDL_SetWindowPosition", SetWindowPosition, lacking);
    }
    void* Window() const { return GetWindow ? GetWindow() : nullptr; }
};

const TDesktopCalls& DesktopCalls()
{
    // Looked up at the first query and kept. If SDL2 is not loaded by then, its pointers stay null
    // for the rest of the run, so the first query belongs after SDL has started.
    static const TDesktopCalls calls;
    return calls;
}
}

// Gives the part of the window's display that is free for windows. On failure the four outputs
// keep their values, since SDL2 writes to a local rectangle first.
bool Sdl2UsableArea(int& x, int& y, int& w, int& h)
{
    const TDesktopCalls& calls = DesktopCalls();
    if (!calls.GetDisplayUsableBounds) return false;
    void* window = calls.Window();
    // Without a window, or when SDL2 answers with a negative index for an error, the first display
    // is used.
    const int display = window && calls.GetWindowDisplayIndex ? std::max(calls.GetWindowDisplayIndex(window), 0) : 0;
    TSdl2Rect area{};
    if (calls.GetDisplayUsableBounds(display, &area) != 0 || area.w <= 0 || area.h <= 0) return false;
    x = area.x;
    y = area.y;
    w = area.w;
    h = area.h;
    return true;
}

bool Sdl2WindowFrame(int& top, int& left, int& bottom, int& right)
{
    const TDesktopCalls& calls = DesktopCalls();
    void* window = calls.Window();
    if (!window || !calls.GetWindowBordersSize) return false;
    // Locals take SDL2's answer, so the caller's values change only on success. The order top,
    // left, bottom, right is that of SDL2's call.
    int t = 0, l = 0, b = 0, r = 0;
    if (calls.GetWindowBordersSize(window, &t, &l, &b, &r) != 0) return false;
    top = t;
    left = l;
    bottom = b;
    right = r;
    return true;
}

// True means that the move was asked for: SDL2's call returns nothing, so whether the window went
// there is not known here.
bool Sdl2PlaceWindow(int x, int y)
{
    const TDesktopCalls& calls = DesktopCalls();
    void* window = calls.Window();
    if (!window || !calls.SetWindowPosition) return false;
    calls.SetWindowPosition(window, x, y);
    return true;
}
