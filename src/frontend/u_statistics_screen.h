// SPDX-License-Identifier: GPL-3.0-or-later
// The result of the match just played: a row per team with its flag, an award for the survivors of a
// match that came to its end, and bars of deaths, kills and suicides above a legend. The table is
// built once, from the statistics as they stand when the screen opens.
#pragma once
#include "u_data_basicscreen.h"
#include "u_widgets_button.h"

#include <memory>
#include <vector>

class TStatistics;

class TStatisticsScreen : public TBasicScreen {
public:
    TStatisticsScreen(TDisplay& display, TContext& context, TFont& font, TNoise& noise);

    bool HandleEvent(const SDL_Event& event, uint8_t& action);
    void Layout();
    void Draw();

    SurfacePtr BuildTable() const;
    SurfacePtr BuildRow(int32_t team, int32_t width, int32_t height) const;
    SurfacePtr BuildLegend() const;

    std::vector<SurfacePtr> Flags;  // only while the table is built
    SurfacePtr Background;
    SurfacePtr Title;
    SurfacePtr Table;
    SDL_Rect BackgroundPos{0, 0, 0, 0};
    SDL_Rect TitlePos{0, 0, 0, 0};
    SDL_Rect TablePos{0, 0, 0, 0};
    std::unique_ptr<TWidgetButton> Button;

protected:
    bool ScreenEvent(const SDL_Event& event, bool repeated) override;
    bool DrawScreen() override;

private:
    const TStatistics& Statistics() const;
};
