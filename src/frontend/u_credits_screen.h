// SPDX-License-Identifier: GPL-3.0-or-later
// The credits slide show: each frame of the credits file fades in, stays 15 seconds (or until Return
// once it is fully shown), fades out, and the next one follows; the screen ends after the last. Fades
// step 15 per screen frame; the 15 seconds run on the millisecond clock.
#pragma once
#include "u_data_basicscreen.h"
#include "u_data_credits.h"
#include "u_step_clock.h"

#include <memory>

class TCreditsScreen : public TBasicScreen {
public:
    TCreditsScreen(TDisplay& display, TContext& context, TFont& font, TNoise& noise);

    void RenderFrame();
    // A frame still fading in cannot be skipped.
    void RequestNext();
    void NextFrame();
    // False when the event ends the show; action then holds the code to return.
    bool HandleEvent(const SDL_Event& event, uint8_t& action);
    // One screen frame: timing, fading and drawing.
    void Update();
    // One step of the fade, per 50 ms of the real clock.
    void Fade();

    std::unique_ptr<TFramesManager> Frames;
    const TFrame* CurrentFrame;
    uint32_t FrameStart = 0;
    uint8_t Alpha = 0;
    bool FadingOut = false;
    TStepClock FadeSteps;
    SurfacePtr FrameImage;
    SurfacePtr HelpText;
    SDL_Rect FramePos{0, 0, 0, 0};
    SDL_Rect HelpPos{0, 0, 0, 0};

protected:
    bool ScreenEvent(const SDL_Event& event, bool repeated) override;
    bool Done() const override;
    bool DrawScreen() override;
};
