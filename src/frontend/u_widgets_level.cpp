// SPDX-License-Identifier: GPL-3.0-or-later
#include "u_widgets_level.h"

#include "u_ai_level_table.h"
#include "u_data_files.h"
#include "u_data_font.h"

namespace {
// Reads the button member of the event union, so callers test IsMouseDown first. The right and
// bottom edges are excluded, so the two arrow areas, which meet at y = 20, never both match.
bool Inside(const SDL_Event& local, const SDL_Rect& r)
{
    return local.button.x >= r.x && local.button.x < r.x + r.w && local.button.y >= r.y && local.button.y < r.y + r.h;
}
}

// UpAt and DownAt take their widths from the loaded arrows, so the arrows must stay declared
// before them in the class. The first Draw runs with the role Absent and does not read *Level.
TWidgetLevel::TWidgetLevel(int32_t team, int32_t* level, const TFont& font)
    : TWidgetBasic(Width, Height), Font(font), Team(team), Level(level),
      UpArrow(LoadOtherImage("top.png", ConvertOpaque)),
      DownArrow(LoadOtherImage("bottom.png", ConvertOpaque)), UpAt{0, 0, static_cast<Uint16>(UpArrow->w),
                                                                   static_cast<Uint16>(Height / 2)},
      DownAt{0, static_cast<Sint16>(Height / 2), static_cast<Uint16>(DownArrow->w), static_cast<Uint16>(Height / 2)}
{
    Draw();
}

void TWidgetLevel::SetRole(TRole role)
{
    if (role == Role) return;
    Role = role;
    Draw();
}

std::string TWidgetLevel::TeamText() const { return "Team " + std::to_string(Team + 1); }

std::string TWidgetLevel::LevelText() const
{
    // AiLevelOf clamps, so even a stored level of 9 finds a row and shows "Master".
    if (Role == TRole::Computer) return AiLevelOf(*Level).Name;
    return Role == TRole::Player ? "player" : "none";
}

void TWidgetLevel::Draw()
{
    SDL_Surface* s = Surface.get();
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
    if (Role == TRole::Computer) {
        SDL_Rect at = UpAt;
        SDL_BlitSurface(UpArrow.get(), nullptr, s, &at);
        at = DownAt;
        SDL_BlitSurface(DownArrow.get(), nullptr, s, &at);
    }
    const SurfacePtr team = Font.RenderText(TeamText(), FontSmall, 0);
    const SurfacePtr level = Font.RenderText(LevelText(), FontSmall, 0);
    // The team's line ends at the middle of the widget and the level's line starts there, whatever
    // the height of the text.
    SDL_Rect at{static_cast<Sint16>(UpAt.w + 10), static_cast<Sint16>(s->h / 2 - team->h), 0, 0};
    SDL_BlitSurface(team.get(), nullptr, s, &at);
    at = {static_cast<Sint16>(UpAt.w + 10), static_cast<Sint16>(s->h / 2), 0, 0};
    SDL_BlitSurface(level.get(), nullptr, s, &at);
}

bool TWidgetLevel::HandleEvent(const SDL_Event& event)
{
    // Refusing the event here leaves *Level untouched and lets the caller use Up and Down
    // otherwise.
    if (Role != TRole::Computer) return false;
    const SDL_Event local = LocalEvent(event);
    if (IsKeyDown(event, SDLK_UP) || (IsMouseDown(event) && Inside(local, UpAt))) {
        Step(1);
        return true;
    }
    if (IsKeyDown(event, SDLK_DOWN) || (IsMouseDown(event) && Inside(local, DownAt))) {
        Step(-1);
        return true;
    }
    return false;
}

void TWidgetLevel::Step(int32_t delta)
{
    // At level 5 a step up gives 6 and is cut back to 5; HandleEvent still reports the event as
    // taken.
    const int32_t next = *Level + delta;
    *Level = next < AiLevelMin ? AiLevelMin : (next > AiLevelMax ? AiLevelMax : next);
    Draw();
}
