// SPDX-License-Identifier: GPL-3.0-or-later
// The computer's level for one team of the set-up, edited in place with two arrows or Up and Down, and
// shown by the level's name under the team's. While the team is the player's, or not in the match, it says so and takes
// no change: the level is kept for when the computer plays that team again.
#pragma once
#include "u_widgets_basic.h"

#include <string>

class TFont;

class TWidgetLevel : public TWidgetBasic {
public:
    enum class TRole : uint8_t { Absent, Player, Computer };

    static constexpr int32_t Width = 120;
    static constexpr int32_t Height = 40;

    // Team is the 0-based index; the label counts from 1, as the match's messages do.
    TWidgetLevel(int32_t team, int32_t* level, const TFont& font);

    void SetRole(TRole role);
    // The team's line ("Team 3") and the one under it: the level's name, "player", or "none" for a team
    // that is not in the match.
    std::string TeamText() const;
    std::string LevelText() const;
    void Draw() override;
    bool HandleEvent(const SDL_Event& event) override;

    const TFont& Font;
    int32_t Team;
    int32_t* Level;  // not owned
    TRole Role = TRole::Absent;
    SurfacePtr UpArrow;
    SurfacePtr DownArrow;
    SDL_Rect UpAt;
    SDL_Rect DownAt;

private:
    void Step(int32_t delta);
};
