// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_credits_screen.h"

#include "u_data_files.h"
#include "u_data_font.h"
#include "u_data_surface.h"
#include "u_ticks.h"
#include "u_widgets_basic.h"

namespace {
// Plays the credits frames one after another as a slide show. RenderFrame composes title, picture
// and text once into FrameImage, and Update then blits that image on each screen frame with the
// current Alpha. Fade moves Alpha up until the frame is fully shown and, once RequestNext has set
// FadingOut, down to 0, where NextFrame takes the next frame. After the last one CurrentFrame is
// null, which Done reports to the frame loop.
constexpr int32_t FrameWidth = 800, FrameHeight = 600;
constexpr uint32_t FrameShowMs = 15000;
constexpr int32_t FadeStep = 15;

void BlitAt(SDL_Surface* image, SDL_Surface* target, int32_t x, int32_t y)
{
    // SDL_BlitSurface writes the clipped rectangle back into its destination argument, so it gets
    // a local one; its width and height are ignored.
    SDL_Rect at{static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    SDL_BlitSurface(image, nullptr, target, &at);
}
}

TCreditsScreen::TCreditsScreen(TDisplay& display, TContext& context, TFont& font, TNoise& noise)
    : TBasicScreen(display, context, font, noise), Frames(std::make_unique<TFramesManager>()),
      CurrentFrame(Frames->First.get()), FrameImage(CreateSurface(FrameWidth, FrameHeight, false)),
      HelpText(font.RenderText("Press Esc to quit and Enter to skip a frame.", FontSmall, 0))
{
    RenderFrame();
    // RenderFrame returns before setting FrameStart when there are no frames, so the fade clock
    // gets its starting time here.
    FrameStart = Ticks();
    FadeSteps.Start(FrameStart);
}

void TCreditsScreen::RenderFrame()
{
    if (!CurrentFrame) return;
    SurfacePtr title = Font.RenderText(CurrentFrame->Title, FontBig, 0);
    SurfacePtr picture = LoadCreditsImage(CurrentFrame->Img);
    SurfacePtr text = Font.RenderText(CurrentFrame->Text, FontMedium, 0);
    // The space left is split into three equal gaps. With a title 40 high, a picture of 300 and a
    // text of 100, the gap is (600 - 55 - 400) / 3 = 48, so the picture starts at 103 and the text
    // at 451.
    const int32_t gap = (FrameHeight - (15 + title->h) - (picture->h + text->h)) / 3;
    const int32_t pictureY = 15 + title->h + gap;
    SDL_Surface* s = FrameImage.get();
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    BlitAt(title.get(), s, (FrameWidth - title->w) / 2, 15);
    BlitAt(picture.get(), s, (FrameWidth - picture->w) / 2, pictureY);
    BlitAt(text.get(), s, (FrameWidth - text->w) / 2, pictureY + picture->h + gap);
    FrameStart = Ticks();
    Alpha = 0;
    FadingOut = false;
}

void TCreditsScreen::RequestNext()
{
    // Alpha 255 means fully shown; a request during either fade is dropped, so Update may repeat
    // it on each frame once the time is up.
    if (!FadingOut && Alpha == 255) FadingOut = true;
}

void TCreditsScreen::NextFrame()
{
    TFramesManager::NextFrame(CurrentFrame);
    RenderFrame();
}

bool TCreditsScreen::HandleEvent(const SDL_Event& event, uint8_t& action)
{
    // Escape keeps the code of a close in the same frame.
    if (EndsOnQuitOrEscape(event, action, action)) return false;
    if (IsKeyDown(event, SDLK_RETURN)) RequestNext();
    return true;
}

void TCreditsScreen::Update()
{
    SDL_Surface* s = Display.Screen;
    FramePos.x = static_cast<Sint16>((s->w - FrameWidth) / 2);
    FramePos.y = static_cast<Sint16>((s->h - FrameHeight) / 2);
    HelpPos.x = static_cast<Sint16>(s->w - HelpText->w - 5);
    HelpPos.y = static_cast<Sint16>(s->h - HelpText->h - 5);
    if (Ticks() - FrameStart > FrameShowMs) RequestNext();
    // Several steps may be due at once, and one of them can move past the last frame, hence the
    // test of CurrentFrame before each step.
    for (int32_t steps = FadeSteps.Advance(Ticks()); steps > 0 && CurrentFrame; --steps) Fade();
    SDL_SetAlpha(FrameImage.get(), SDL_SRCALPHA, Alpha);
    BlitAt(FrameImage.get(), s, FramePos.x, FramePos.y);
    BlitAt(HelpText.get(), s, HelpPos.x, HelpPos.y);
}

void TCreditsScreen::Fade()
{
    if (FadingOut) {
        // The frame changes one step after Alpha has reached 0, so the change is never visible.
        if (Alpha == 0)
            NextFrame();
        else
            Alpha = static_cast<uint8_t>(Alpha > FadeStep ? Alpha - FadeStep : 0);
    } else if (Alpha < 255) {
        // The clamp keeps the uint8_t from wrapping. From 0 it takes 17 steps of 15 to reach 255,
        // which at 50 ms a step is 850 ms.
        Alpha = static_cast<uint8_t>(Alpha < 255 - FadeStep ? Alpha + FadeStep : 255);
    }
}

bool TCreditsScreen::ScreenEvent(const SDL_Event& event, bool) { return HandleEvent(event, Action); }

bool TCreditsScreen::Done() const { return !CurrentFrame; }

bool TCreditsScreen::DrawScreen()
{
    SDL_Surface* s = Display.Screen;
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    Update();
    return true;
}
